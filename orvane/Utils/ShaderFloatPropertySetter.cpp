/*
 * Prepares a write target once in Awake and sends the current value to it on every Update. A
 * renderer takes the float through a property block, an image through a material copy that
 * OnDestroy removes again.
 */
#include "orvane/Utils/ShaderFloatPropertySetter.h"

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"

namespace orvane {

ENGINE_REGISTER_TYPE(ShaderFloatPropertySetter)

void ShaderFloatPropertySetter::DeclareFields(engine::FieldSet<ShaderFloatPropertySetter>& fields) {
    fields.Add("_renderer", &ShaderFloatPropertySetter::_renderer)
        .Add("_image", &ShaderFloatPropertySetter::_image)
        .Add("_key", &ShaderFloatPropertySetter::_key)
        .Add("_value", &ShaderFloatPropertySetter::_value);
}

void ShaderFloatPropertySetter::Awake() {
    if (engine::Renderer* renderer = _renderer.Get()) {
        _materialPropertyBlock = engine::MaterialPropertyBlock();
        // Starting from the renderer's present block keeps its other properties, since Update sets
        // the whole block back.
        renderer->GetPropertyBlock(_materialPropertyBlock);
    }
    if (engine::Image* image = _image.Get()) {
        engine::Material* current = image->material();
        _originalImageMaterial = current;
        // The copy keeps the writes away from other users of the same material; an image without a
        // material gets a fresh one.
        _material =
            current ? engine::Material::CopyOf(current) : engine::Asset::Create<engine::Material>("Image");
        image->SetMaterial(_material.Get());
    }
    // Checked after the copy is made, so a component switched off here still has a copy for
    // OnDestroy to release.
    if (_key.empty()) {
        SetEnabled(false);
        return;
    }
    if (!_renderer && !_image) {
        engine::Debug::LogError(
            "ShaderFloatPropertySetter needs a renderer or an image to write '" + _key + "' on.", this);
        SetEnabled(false);
        return;
    }
    // Resolved once, so Update need not look the name up each frame.
    _keyID = engine::Shader::PropertyToID(_key);
}

void ShaderFloatPropertySetter::Update() {
    if (engine::Renderer* renderer = _renderer.Get()) {
        _materialPropertyBlock.SetFloat(_keyID, _value);
        renderer->SetPropertyBlock(_materialPropertyBlock);
    } else if (engine::Material* material = _material.Get()) {
        material->SetFloat(_keyID, _value);
    }
}

void ShaderFloatPropertySetter::OnDestroy() {
    engine::Material* copy = _material.Get();
    // Without an image no copy was made, and there is nothing to give back.
    if (!copy) return;
    // The copy is this component's own; the image gets its material back.
    if (engine::Image* image = _image.Get(); image && image->material() == copy)
        image->SetMaterial(_originalImageMaterial.Get());
    engine::Object::Destroy(copy);
}

} // namespace orvane
