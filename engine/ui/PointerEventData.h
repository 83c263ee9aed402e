#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;

// What every interface event carries.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler marks the event used; the event system itself does not read it.
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

// One pointer (a finger, or a mouse button) as the event system tracks it from press to release.
// Positions are screen pixels.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0; // a finger's id; -1, -2, -3 for the left, right and middle mouse buttons
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last press
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;    // the object that took the press
    Ref<SceneObject> rawPointerPress; // the object hit by the press
    Ref<SceneObject> lastPointerPress;
    Ref<SceneObject> pointerDrag;
    std::vector<Ref<SceneObject>> hovered;

    // The camera the press was seen through; none on overlay canvases.
    const Camera* PressEventCamera() const;
    const Camera* EnterEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

} // namespace engine
