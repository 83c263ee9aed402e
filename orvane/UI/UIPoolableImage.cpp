/*
 * Remembers the image's starting colour and restores it on return to the pool, and converts world
 * points to screen pixels.
 */
#include "orvane/UI/UIPoolableImage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "orvane/Camera/TargetCamera.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIPoolableImage)

void UIPoolableImage::Awake() {
    _image = GetComponent<engine::Image>();
    // Taken before any user of the pooled object can tint it; without an image the field stays
    // white.
    if (engine::Image* image = _image.Get()) _originalColor = image->color();
}

engine::Vector3 UIPoolableImage::GetScreenPosition(const engine::Vector3& worldPosition) {
    engine::Camera* camera = TargetCamera::Instance()->MainCamera();
    if (!camera) throw engine::NullReferenceException("the camera rig has no main camera");
    engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    // Viewport coordinates run from 0 to 1 across the screen, so (0.5, 0.25) on 1920 by 1080
    // becomes (960, 270). The depth in z is dropped.
    return {viewport.x * float(engine::Screen::Width()), viewport.y * float(engine::Screen::Height()), 0.f};
}

void UIPoolableImage::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    if (engine::Image* image = _image.Get()) image->SetColor(_originalColor);
}

} // namespace orvane
