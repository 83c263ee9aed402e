/*
 * Fits a camera to an interface rectangle every frame. Awake finds the rectangle and keeps the
 * camera's own orthographic size as the base, from which UpdateCamera derives the size it writes
 * back. Enabling or disabling the component switches the camera too.
 */
#include "game/UI/UICameraViewport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UICameraViewport)

void UICameraViewport::DeclareFields(engine::FieldSet<UICameraViewport>& fields) {
    fields.Add("_camera", &UICameraViewport::_camera);
}

void UICameraViewport::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    // Read before the first UpdateCamera overwrites the camera's size; taking it afterwards would
    // scale an already scaled value.
    if (engine::Camera* camera = _camera.Get()) OrthographicSize = camera->OrthographicSize();
    UICanvasElement::Awake();
}

void UICameraViewport::OnEnable() {
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(true);
}

void UICameraViewport::OnDisable() {
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(false);
}

void UICameraViewport::Update() {
    UpdateCamera();
}

void UICameraViewport::UpdateCamera() {
    engine::Camera* camera = _camera.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    if (!camera || !rect) return;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels on the screen canvas.
    rect->GetWorldCorners(_fourCornerBuffer);
    const float w = float(engine::Screen::Width());
    const float h = float(engine::Screen::Height());
    if (w <= 0.f || h <= 0.f) return;
    const engine::Vector3& bottomLeft = _fourCornerBuffer[0];
    // The viewport is in fractions of the screen: a rectangle 540 pixels wide on a 1080 pixel
    // screen gets width 0.5.
    camera->SetRect(engine::Rect(bottomLeft.x / w, bottomLeft.y / h,
                                 std::abs(bottomLeft.x - _fourCornerBuffer[3].x) / w,
                                 std::abs(bottomLeft.y - _fourCornerBuffer[1].y) / h));
    // Beyond the reference aspect, m cancels the extra height. At 1080 x 2400 both h /
    // ReferenceHeight and m are 1.25, so the base size stays.
    const float m = std::max(h / w / ReferenceAspect, 1.f);
    camera->SetOrthographicSize(h / ReferenceHeight / m * OrthographicSize);
}

} // namespace game
