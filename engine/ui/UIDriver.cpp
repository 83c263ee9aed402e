#include "engine/ui/UIDriver.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>
#include <string>

namespace engine {

SceneObject* UIDriver::Find(std::string_view path) {
    return SceneObject::Find(path);
}

Vector2 UIDriver::ScreenCenter(const SceneObject* object) {
    auto* rect = dynamic_cast<const RectTransform*>(object->transform());
    if (!rect) throw ArgumentException(object->Name() + " has no rectangle to press.");
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Camera* camera = nullptr;
    if (auto* canvas = object->GetComponentInParent<Canvas>(true)) camera = canvas->EventCamera();
    return RectTransformUtility::WorldToScreenPoint(camera, centre);
}

namespace {
SceneObject* Require(std::string_view path) {
    SceneObject* object = UIDriver::Find(path);
    if (!object) throw KeyNotFoundException("No active object at \"" + std::string(path) + "\".");
    return object;
}
} // namespace

Vector2 UIDriver::Tap(std::string_view path, int fingerId) {
    Vector2 point = ScreenCenter(Require(path));
    TapAt(point, fingerId);
    return point;
}

void UIDriver::TapAt(const Vector2& screenPoint, int fingerId) {
    Input::TouchDown(fingerId, screenPoint);
    Input::TouchUp(fingerId);
}

Vector2 UIDriver::Drag(std::string_view path, const Vector2& delta, int steps, int fingerId) {
    Vector2 point = ScreenCenter(Require(path));
    DragAt(point, delta, steps, fingerId);
    return point;
}

void UIDriver::DragAt(const Vector2& from, const Vector2& delta, int steps, int fingerId) {
    if (steps < 1) steps = 1;
    Input::TouchDown(fingerId, from);
    for (int i = 1; i <= steps; ++i)
        Input::TouchMove(fingerId, from + delta * (float(i) / float(steps)));
    Input::TouchUp(fingerId);
}

} // namespace engine
