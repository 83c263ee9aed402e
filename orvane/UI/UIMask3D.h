#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace orvane {

// Makes the 3D renderers below a UI image render only inside a stencil mask the image draws.
// Whenever the number of transforms in its object's hierarchy changes (checked after the frame's
// updates), the renderers' own materials below it (inactive ones included) that do not use the
// masked shader get it, with "_Stencil" set to `_stencilId`, and the image on the same object gets
// a new material of the mask shader with the same stencil and render queue 2000, and turns
// transparent. The material made for the image is released when the next one replaces it and when
// the component goes.
class UIMask3D : public engine::Behaviour {
    ENGINE_OBJECT(UIMask3D, engine::Behaviour)
public:
    UIMask3D() = default;
    static void DeclareFields(engine::FieldSet<UIMask3D>& fields);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MaskChildren();
    void ReleaseMaskMaterial();

    engine::Ref<engine::Shader> _maskShader;
    engine::Ref<engine::Shader> _maskedShader;
    float _stencilId = 0.0f;
    int _hierarchyCount = 0;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Material> _maskMaterial;
};

} // namespace orvane
