/*
 * Turns a world-placed interface element into one that lives on a screen canvas and tracks a world
 * point. Awake strips what only made sense in the world, and the first ApplyParent leaves an
 * anchor behind, rescales the element and moves it. From then on LateUpdate projects the anchor
 * through the camera, while the joined canvas's events switch the component on and off.
 */
#include "orvane/UI/UIWorldToScreen.h"

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "orvane/Extenders/Vector3Extender.h"
#include "orvane/FX/Billboard.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIWorldToScreen)

void UIWorldToScreen::DeclareFields(engine::FieldSet<UIWorldToScreen>& fields) {
    fields.Add("_parent", &UIWorldToScreen::_parent)
        .Add("_camera", &UIWorldToScreen::_camera)
        .Add("_destroyCanvas", &UIWorldToScreen::_destroyCanvas);
}

void UIWorldToScreen::SetParent(engine::Transform* parent) {
    _parent = parent;
    ApplyParent();
}

void UIWorldToScreen::Awake() {
    // Anchored to the screen, the object no longer turns towards a camera.
    for (Billboard* billboard : GetComponentsInChildren<Billboard>(true)) {
        billboard->transform()->SetLocalRotation(engine::Quaternion::Identity());
        // Removed immediately, so the billboard cannot turn the object again after the reset
        // above.
        engine::Object::DestroyImmediate(billboard);
    }
    if (!_destroyCanvas) return;
    // Raycasters go before canvases because a GraphicRaycaster depends on the canvas beside it.
    for (engine::GraphicRaycaster* raycaster : GetComponentsInChildren<engine::GraphicRaycaster>(true))
        engine::Object::Destroy(raycaster);
    for (engine::Canvas* canvas : GetComponentsInChildren<engine::Canvas>(true))
        engine::Object::Destroy(canvas);
}

// If SetParent ran earlier, this leaves and rejoins the canvas but does not repeat the anchor or
// the scaling.
void UIWorldToScreen::Start() {
    ApplyParent();
}

void UIWorldToScreen::ApplyParent() {
    engine::Transform* self = transform();
    if (!_initialized) {
        engine::Camera* eye = _camera.Get();
        // The camera must be set before the first call. The throw comes before `_initialized` is
        // set, so a later call can still do the setup.
        if (!eye) throw engine::NullReferenceException("UIWorldToScreen needs its camera.");
        engine::Vector3 position = self->Position();
        engine::SceneObject* anchor = engine::SceneObject::Create(Name() + " Target");
        // The anchor stays under the old parent and moves with it, so the element follows a moving
        // object.
        anchor->transform()->SetParent(self->Parent(), true);
        anchor->transform()->SetPosition(position);
        _target = anchor->transform();
        // For an orthographic camera this is half the visible width in world units: size 5 on a
        // 1920 by 1080 screen gives about 8.89.
        float factor =
            eye->OrthographicSize() * float(engine::Screen::Width()) / float(engine::Screen::Height());
        self->SetLocalScale(self->LocalScale() * factor);
        _initialized = true;
    }
    LeaveCanvas();
    self->SetParent(_parent.Get(), false);
    self->SetLocalRotation(engine::Quaternion::Identity());
    if (self->Parent())
        if (ICanvas* canvas = GetComponentInParent<ICanvas>()) {
            canvas->Shown().Subscribe(this, &UIWorldToScreen::OnCanvasShown);
            canvas->Hidden().Subscribe(this, &UIWorldToScreen::OnCanvasHidden);
            _joinedCanvas = canvas;
            // The events report later changes only, so the present state is copied here. With no
            // canvas above, the enabled state stays as it was.
            SetEnabled(canvas->IsShown());
        }
}

void UIWorldToScreen::LeaveCanvas() {
    if (ICanvas* canvas = _joinedCanvas.Get()) {
        canvas->Shown().Unsubscribe(this, &UIWorldToScreen::OnCanvasShown);
        canvas->Hidden().Unsubscribe(this, &UIWorldToScreen::OnCanvasHidden);
    }
    _joinedCanvas = nullptr;
}

void UIWorldToScreen::OnCanvasShown(ICanvas*) {
    SetEnabled(true);
}

void UIWorldToScreen::OnCanvasHidden(ICanvas*) {
    // Disabling stops LateUpdate but keeps the subscriptions, so OnCanvasShown can enable it
    // again.
    SetEnabled(false);
}

void UIWorldToScreen::LateUpdate() {
    engine::Camera* eye = _camera.Get();
    engine::Transform* target = _target.Get();
    if (!eye || !target) return;
    // The z of a screen point is its distance from the camera, which has no use as a position on
    // the canvas.
    transform()->SetPosition(Vector3Extender::Z(eye->WorldToScreenPoint(target->Position()), 0));
}

void UIWorldToScreen::OnDestroy() {
    // The canvas may outlive this component and must not keep handlers bound to it.
    LeaveCanvas();
    // The anchor was made for this component alone.
    if (engine::Transform* target = _target.Get()) engine::Object::Destroy(target->sceneObject());
}

} // namespace orvane
