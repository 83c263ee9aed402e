/*
 * Measures once, at awake, how much taller the screen is than the reference, and scales the camera
 * by that factor. Setters multiply and getters divide, so callers work in reference values while
 * the camera holds the widened ones.
 */
#include "orvane/Camera/CameraReferenceAspectRatio.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(CameraReferenceAspectRatio)

void CameraReferenceAspectRatio::DeclareFields(engine::FieldSet<CameraReferenceAspectRatio>& fields) {
    fields.Add("_referenceWidth", &CameraReferenceAspectRatio::_referenceWidth)
        .Add("_referenceHeight", &CameraReferenceAspectRatio::_referenceHeight);
}

void CameraReferenceAspectRatio::Awake() {
    _camera = sceneObject()->GetComponent<engine::Camera>();
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // With the 9:16 default, a 1080 by 2400 screen gives 2.222 / 1.778 = 1.25. Wider screens are
    // held at 1, so the view is never narrowed.
    _aspectRatioCoefficient = std::max(ratio / (_referenceHeight / _referenceWidth), 1.f);
    // The camera's own values are taken as reference values here, so running this twice would
    // widen twice.
    SetFOV(_camera->FieldOfView());
    SetOrthographicSize(_camera->OrthographicSize());
}

float CameraReferenceAspectRatio::FOV() const {
    return _camera->FieldOfView() / _aspectRatioCoefficient;
}

void CameraReferenceAspectRatio::SetFOV(float degrees) {
    _camera->SetFieldOfView(degrees * _aspectRatioCoefficient);
}

float CameraReferenceAspectRatio::OrthographicSize() const {
    return _camera->OrthographicSize() / _aspectRatioCoefficient;
}

void CameraReferenceAspectRatio::SetOrthographicSize(float size) {
    _camera->SetOrthographicSize(size * _aspectRatioCoefficient);
}

} // namespace orvane
