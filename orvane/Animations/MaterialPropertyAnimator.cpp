/*
 * Fades one float property of a material towards a target at constant speed, using the enabled
 * flag as its running state. Awake chooses the material and goes idle, FadeFloat wakes it, and
 * LateUpdate steps the value and switches itself off on arrival.
 */
#include "orvane/Animations/MaterialPropertyAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"

namespace orvane {

ENGINE_REGISTER_TYPE(MaterialPropertyAnimator)

void MaterialPropertyAnimator::DeclareFields(engine::FieldSet<MaterialPropertyAnimator>& fields) {
    fields.Add("_fadeSpeed", &MaterialPropertyAnimator::_fadeSpeed)
        .Add("_propertyName", &MaterialPropertyAnimator::_propertyName)
        .Add("_material", &MaterialPropertyAnimator::_material);
}

void MaterialPropertyAnimator::Awake() {
    if (auto* image = sceneObject()->GetComponent<engine::Image>()) {
        // An image on the default material gets a blank one of its own.
        engine::Material* shared = image->material();
        // The image gets its own copy, so fading does not change others that share the material.
        // Without an image, the assigned material is changed directly.
        _material =
            shared ? engine::Material::CopyOf(shared) : engine::Asset::Create<engine::Material>(Name());
        image->SetMaterial(_material.Get());
    }
    _propertyID = engine::Shader::PropertyToID(_propertyName);
    SetEnabled(false);
}

// Calling this during a fade redirects it from the value reached so far.
void MaterialPropertyAnimator::FadeFloat(float target) {
    _targetFloat = target;
    SetEnabled(true);
}

void MaterialPropertyAnimator::LateUpdate() {
    engine::Material* material = _material.Get();
    if (!material) {
        SetEnabled(false);
        return;
    }
    float current = material->GetFloat(_propertyID);
    // Property units per second: at speed 2, going from 0 to 1 takes half a second.
    const float step = _fadeSpeed * engine::Time::DeltaTime();
    if (current < _targetFloat) {
        current += step;
        // A step may overshoot: 0.95 plus 0.1 passes 1, so exactly 1 is written and the fade ends.
        if (current >= _targetFloat) {
            material->SetFloat(_propertyID, _targetFloat);
            SetEnabled(false);
        } else {
            material->SetFloat(_propertyID, current);
        }
    } else if (current > _targetFloat) {
        current -= step;
        if (current <= _targetFloat) {
            material->SetFloat(_propertyID, _targetFloat);
            SetEnabled(false);
        } else {
            material->SetFloat(_propertyID, current);
        }
    } else {
        SetEnabled(false);
    }
}

} // namespace orvane
