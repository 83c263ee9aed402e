#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <string>

namespace orvane {

// Fades one float property of a material towards a target at a fixed speed, late in the frame;
// enabled only while a fade runs. On an object with a UI image it works on a copy of the image's
// material, so that the fade touches that image alone.
class MaterialPropertyAnimator : public engine::Behaviour {
    ENGINE_OBJECT(MaterialPropertyAnimator, engine::Behaviour)
public:
    MaterialPropertyAnimator() = default;
    static void DeclareFields(engine::FieldSet<MaterialPropertyAnimator>& fields);

    void FadeFloat(float target);

    engine::Material* material() const { return _material.Get(); }
    void SetMaterial(engine::Material* material) { _material = material; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Property units per second.
    float _fadeSpeed = 1.f;
    std::string _propertyName;
    engine::Ref<engine::Material> _material;
    int _propertyID = 0;
    float _targetFloat = 0.f;
};

} // namespace orvane
