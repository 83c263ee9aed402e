#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class BaseRaycaster;
class BaseEventData;
struct Touch;

// Turns the frame's touches and mouse into interface events, in the Input phase after the
// devices and the canvases are up to date.
//
// Each pointer is raycast through every enabled raycaster; the hits are ordered topmost first
// (see RaycastAll) and the first one is what the pointer is over. Then, as a finger would:
//   press    pointer-enter up to the object's ancestors; the selection is cleared unless the
//            object (or an ancestor) takes selection; pointer-down goes to the nearest object
//            from the hit up that handles it (else the nearest that handles clicks takes the
//            press); the nearest drag handler is told a drag may start;
//   move     pointer exit and enter follow the object under the pointer; once the pointer has
//            moved `PixelDragThreshold` pixels from the press, begin-drag and then drag go to
//            the drag handler, and a press held by another object is released (pointer-up, and
//            no click);
//   release  pointer-up goes to the pressed object, then a click when the press is still
//            eligible and the nearest click handler of the object now under the pointer is the
//            pressed object; end-drag ends a drag; pointer-exit leaves every hovered object.
// The mouse wheel scrolls the nearest scroll handler under the mouse.
//
// Touches use their finger id as pointer id; mouse buttons -1 (left), -2 (right), -3 (middle).
class EventSystem final : public EngineModule {
public:
    static constexpr int SystemOrder = 0;
    static constexpr float DoubleClickTime = 0.3f;

    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    static EventSystem& Get();
    static EventSystem* Find();

    // Every hit under the pointer's position, topmost first: raycasters of screen overlays first
    // (higher sort priority first), then by sorting layer and sorting order (higher first), then
    // in each raycaster's own order, then later in the hierarchy first, then nearer first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    SceneObject* CurrentSelectedObject() const { return _selected.Get(); }
    void SetSelectedObject(SceneObject* selected);
    void SetSelectedObject(SceneObject* selected, BaseEventData& eventData);

    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // The state of a pointer that is down (or the mouse), or none.
    const PointerEventData* PointerData(int pointerId) const;
    // Whether the pointer is over something a raycaster hit.
    bool IsPointerOverObject(int pointerId) const;

    void AddRaycaster(BaseRaycaster* raycaster);
    void RemoveRaycaster(BaseRaycaster* raycaster);

private:
    void Process();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& eventData);
    PointerEventData& PointerFor(int pointerId, bool& created);

    Engine& _engine;
    Engine::SystemId _system;
    std::vector<Ref<BaseRaycaster>> _raycasters;
    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
    Ref<SceneObject> _selected;
    bool _selecting = false;
    int _pixelDragThreshold = 10;
};

} // namespace engine
