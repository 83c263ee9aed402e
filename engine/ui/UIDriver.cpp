/*
 * Turns a tap or drag into injected touches and, for a tap on a path, checks where the press
 * landed. The path is resolved to an object, the centre of its rectangle is projected to a screen
 * point, and the touches go to Input at that point. Tap also hands the point and the target to
 * TapWatch, whose system runs later, once the press has reached the event system, and logs the
 * outcome. TapAt and both drags log nothing.
 */
#include "engine/ui/UIDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

SceneObject* UIDriver::Find(std::string_view path) {
    return SceneObject::Find(path);
}

Vector2 UIDriver::ScreenCenter(const SceneObject* object) {
    auto* rect = ObjectCast<const RectTransform>(object->transform());
    if (!rect) throw ArgumentException(object->Name() + " has no rectangle to press.");
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Opposite corners average to the centre even when the rectangle is rotated: (0,0) and
    // (200,100) give (100,50).
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Stays null when no canvas is found above the object; otherwise the canvas decides which
    // camera projects the point.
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

std::string PathOf(const SceneObject* object) {
    std::string path = object->Name();
    for (const SceneObject* above = object->ParentObject(); above; above = above->ParentObject())
        path = above->Name() + "/" + path;
    return path;
}

// Tells, once a tap is pressed, what the event system found under it: the tap is meant for a
// widget, and a cover, a fade or a layout that moved it elsewhere is worth a warning.
class TapWatch final : public EngineModule {
public:
    explicit TapWatch(Engine& engine) : _engine(engine) {
        engine.Module<InputState>();
        // One place after the event system in the same phase, so the press raycast read by Report
        // is already filled in for this frame's touches.
        _system = engine.AddSystem(FramePhase::Input, EventSystem::SystemOrder + 1, [this] { Check(); });
    }
    ~TapWatch() override { _engine.RemoveSystem(_system); }

    void Watch(std::string path, SceneObject* target, int fingerId, const Vector2& point) {
        _pending.push_back({std::move(path), target, fingerId, point});
    }

private:
    struct Pending {
        std::string path;
        Ref<SceneObject> target;
        int fingerId;
        Vector2 point;
    };

    void Check() {
        if (_pending.empty()) return;
        for (const Touch& touch : _engine.Module<InputState>().Touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            for (auto it = _pending.begin(); it != _pending.end(); ++it) {
                // The point is compared exactly, which works because Tap passes the same value to
                // TapAt and to Watch. A press by the same finger elsewhere leaves the entry
                // waiting.
                if (it->fingerId != touch.fingerId || it->point != touch.position) continue;
                Report(*it);
                _pending.erase(it);
                // The erase invalidates the iterator, so the walk must stop here. One press
                // therefore settles one tap, the oldest that matches.
                break;
            }
        }
    }

    void Report(const Pending& tap) const {
        const EventSystem* events = EventSystem::Find();
        const PointerEventData* data = events ? events->PointerData(tap.fingerId) : nullptr;
        SceneObject* hit = data ? data->pointerPressRaycast.sceneObject.Get() : nullptr;
        if (!hit) {
            Debug::LogWarning("Tap " + tap.path + " landed on nothing");
            return;
        }
        // Climbs from what was hit, so a label inside the target button counts as the button. A
        // target that reads as null matches nothing, since `o` is never null here.
        for (SceneObject* o = hit; o; o = o->ParentObject())
            if (o == tap.target.Get()) {
                Debug::Log("Tap " + tap.path + " landed on " + PathOf(hit));
                return;
            }
        Debug::LogWarning("Tap " + tap.path + " landed on " + PathOf(hit) + ", not on " + tap.path +
                          " or below it");
    }

    Engine& _engine;
    Engine::SystemId _system;
    std::vector<Pending> _pending;
};

} // namespace

Vector2 UIDriver::Tap(std::string_view path, int fingerId) {
    SceneObject* target = Require(path);
    Vector2 point = ScreenCenter(target);
    TapAt(point, fingerId);
    Engine::Current().Module<TapWatch>().Watch(std::string(path), target, fingerId, point);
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
    // Each position is computed from the start rather than added to the last, so rounding does not
    // build up and the final move is exactly `from + delta`. With a delta of (100,0) and 4 steps
    // the offsets are 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        Input::TouchMove(fingerId, from + delta * (float(i) / float(steps)));
    Input::TouchUp(fingerId);
}

} // namespace engine
