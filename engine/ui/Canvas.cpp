/*
 * Works out where a screen-space root canvas sits, and which canvas, camera and sorting apply to a
 * nested one. Setters that affect the rectangle store their value first and call UpdateRect only
 * while the canvas is active; OnEnable calls it too, so changes made while disabled are picked up
 * then. The inherited answers are not cached: each query walks up the parents, so reparenting or
 * disabling a canvas above shows on the next call. UIRegistry knows a canvas from OnEnable to
 * OnDisable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Canvas)

void Canvas::DeclareFields(FieldSet<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::_renderMode)
        .Add("planeDistance", &Canvas::_planeDistance)
        .Add("overrideSorting", &Canvas::_overrideSorting)
        .Add("sortingOrder", &Canvas::_sortingOrder)
        .Add("sortingLayerID", &Canvas::_sortingLayerID)
        .Add("sortingLayerName", &Canvas::_sortingLayerName)
        .Add("scaleFactor", &Canvas::_scaleFactor)
        .Add("worldCamera", &Canvas::_worldCamera);
}

namespace {
// The nearest enabled canvas strictly above `canvas`.
Canvas* EnabledCanvasAbove(const Canvas* canvas) {
    Canvas* found = nullptr;
    // Starts at the parent object, so a canvas never finds itself. The callback's false ends the
    // walk over one object's canvases, and `found` ends the climb.
    for (SceneObject* o = canvas->sceneObject()->ParentObject(); o && !found; o = o->ParentObject())
        o->ForEachComponent<Canvas>([&](Canvas* c) {
            if (c->Enabled()) found = c;
            return !found;
        });
    return found;
}
} // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (IsActiveAndEnabled()) UpdateRect();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    if (IsActiveAndEnabled()) UpdateRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    if (IsActiveAndEnabled()) UpdateRect();
}

void Canvas::SetScaleFactor(float factor) {
    // CanvasScaler sets this every frame, so an unchanged factor must not cost a rectangle update.
    if (factor == _scaleFactor) return;
    _scaleFactor = factor;
    if (IsActiveAndEnabled()) UpdateRect();
}

bool Canvas::IsRootCanvas() const {
    return EnabledCanvasAbove(this) == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    // With nothing enabled above, the result is this canvas, even if it is itself disabled.
    Canvas* root = const_cast<Canvas*>(this);
    for (Canvas* c = EnabledCanvasAbove(this); c; c = EnabledCanvasAbove(c))
        root = c;
    return root;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    // The root's mode and camera decide; those stored on a nested canvas are ignored here.
    switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->_worldCamera.Get();
    case RenderMode::WorldSpace:
        return root->_worldCamera ? root->_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

bool Canvas::IsRendered() const {
    for (SceneObject* o = sceneObject(); o; o = o->ParentObject())
        if (!o->ForEachComponent<Canvas>([](Canvas* c) { return c->IsActiveAndEnabled(); })) return false;
    return true;
}

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // For root A, B below it overriding sorting, and plain C below B, C draws with B and the climb
    // never reaches A.
    while (!c->_overrideSorting) {
        const Canvas* above = EnabledCanvasAbove(c);
        if (!above) break;
        c = above;
    }
    return c;
}

bool Canvas::DrivesRect() const {
    return _renderMode != RenderMode::WorldSpace && IsRootCanvas();
}

void Canvas::UpdateRect() {
    if (!DrivesRect()) return;
    RectTransform* rt = rectTransform();
    // The scale divides the pixel size below, so a zero or negative factor counts as 1.
    const float scale = _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    Vector2 pixels(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // On a 1920 x 1080 overlay the centre is (960, 540), which puts the lower left corner at the
    // world origin.
    Vector3 centre(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::Identity();
    float worldScale = scale;
    if (camera) {
        pixels = camera->PixelRect().Size();
        Transform* eye = camera->transform();
        centre = eye->Position() + eye->Forward() * _planeDistance;
        rotation = eye->Rotation();
        // World height of the view at the plane: orthographic size 5 gives 10; a 60 degree field
        // of view at distance 100 gives 2 * 100 * tan(30°), about 115.5.
        float viewHeight =
            camera->Orthographic()
                ? 2.0f * camera->OrthographicSize()
                : 2.0f * _planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per pixel, times the scale that the size was divided by, so the canvas fills
        // the view at any factor. A viewport without height would divide by zero.
        worldScale = pixels.y > 0.0f ? viewHeight / pixels.y * scale : scale;
    }
    rt->SetAnchorMin(Vector2::Zero());
    rt->SetAnchorMax(Vector2::Zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(pixels / scale);
    if (!(rt->Rotation() == rotation)) rt->SetRotation(rotation);
    Vector3 parentScale = rt->Parent() ? rt->Parent()->LossyScale() : Vector3::One();
    // Cancels the parent's scale: a wanted world scale of 1 under a parent scaled by 2 needs a
    // local scale of 0.5. A zero parent axis leaves the value undivided.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    Vector3 localScale(divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                       divide(worldScale, parentScale.z));
    if (rt->LocalScale() != localScale) rt->SetLocalScale(localScale);
    if (rt->Position() != centre) rt->SetPosition(centre);
}

void Canvas::OnEnable() {
    UIRegistry::Get().Add(this);
    UpdateRect();
}

void Canvas::OnDisable() {
    if (UIRegistry* registry = UIRegistry::Find()) registry->Remove(this);
}

void Canvas::ForceUpdateCanvases() {
    UIRegistry& registry = UIRegistry::Get();
    // Clipping comes second because it depends on rectangles that are already up to date.
    registry.UpdateCanvases();
    registry.PerformClipping();
}

} // namespace engine
