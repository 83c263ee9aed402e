#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <string>

namespace engine {
class Image;
class Material;
class Renderer;
} // namespace engine

namespace orvane {

// Writes one float shader property every frame: on a renderer through its property block, or
// else on a private copy of a UI image's material (the renderer wins when both are set). An
// empty key, or neither a renderer nor an image, switches the component off when it is
// created, the latter with an error.
class ShaderFloatPropertySetter : public engine::Behaviour {
    ENGINE_OBJECT(ShaderFloatPropertySetter, engine::Behaviour)
public:
    ShaderFloatPropertySetter() = default;
    static void DeclareFields(engine::FieldSet<ShaderFloatPropertySetter>& fields);

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Image> _image;
    std::string _key;
    float _value = 0.0f;

    engine::MaterialPropertyBlock _materialPropertyBlock;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::Material> _originalImageMaterial;
    int _keyID = 0;
};

} // namespace orvane
