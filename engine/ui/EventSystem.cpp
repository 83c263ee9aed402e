/*
 * Turns each frame's touches and mouse state into pointer, click, drag, scroll and selection
 * events on scene objects. Every pointer has a PointerEventData that lives across frames and
 * remembers what it hovers, pressed and drags. Each frame its position is updated and a raycast
 * finds the front object, then press, release, move and drag steps compare that object with the
 * remembered state and call handlers through ExecuteEvents. Those steps read the current raycast,
 * so it must be refreshed first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {

namespace {

int SceneIndex(const Scene* scene) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (SceneManager::GetSceneAt(i) == scene) return i;
    // A scene that is not loaded gets an index past the last one, so it orders after all loaded
    // scenes.
    return SceneManager::SceneCount();
}

// The object's place in the loaded scenes: scene, then sibling indices from the root down.
std::vector<int> HierarchyPath(const SceneObject* object) {
    std::vector<int> path;
    for (const SceneObject* o = object; o; o = o->ParentObject())
        path.push_back(o->transform()->GetSiblingIndex());
    path.push_back(SceneIndex(object->GetScene()));
    // Collected from the object upward, then reversed so that the scene compares first. The second
    // child of the first root in scene 0 becomes {0, 0, 1}.
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` comes after `b` in hierarchy order (drawn later, so over it).
bool LaterInHierarchy(const SceneObject* a, const SceneObject* b) {
    // Vectors compare element by element and a prefix is smaller, so a child {0, 0, 1} comes after
    // its parent {0, 0}.
    return HierarchyPath(a) > HierarchyPath(b);
}

// Finds the nearest shared ancestor, which may be `a` or `b` itself. Null when either is null or
// they sit under different roots.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->ParentObject())
        for (SceneObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

bool ShouldStartDrag(const Vector2& pressPosition, const Vector2& position, float threshold,
                     bool useDragThreshold) {
    // Squared lengths avoid a square root. With threshold 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    return !useDragThreshold || (pressPosition - position).SqrMagnitude() >= threshold * threshold;
}

} // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine) {
    engine.Module<InputState>();
    _system = engine.AddSystem(FramePhase::Input, SystemOrder, [this] { Process(); });
}

EventSystem::~EventSystem() {
    // The registered callback captures `this`, so it must be removed before the object goes away.
    _engine.RemoveSystem(_system);
}

EventSystem& EventSystem::Get() {
    return Engine::Current().Module<EventSystem>();
}

EventSystem* EventSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<EventSystem>() : nullptr;
}

void EventSystem::AddRaycaster(BaseRaycaster* raycaster) {
    for (const auto& r : _raycasters)
        if (r.Get() == raycaster) return;
    _raycasters.emplace_back(raycaster);
}

void EventSystem::RemoveRaycaster(BaseRaycaster* raycaster) {
    // Also sweeps out references whose raycaster no longer exists.
    std::erase_if(_raycasters,
                  [raycaster](const Ref<BaseRaycaster>& r) { return !r || r.Get() == raycaster; });
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data && data->pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Iterates over a copy, so raycasters may be added or removed during a cast without breaking
    // the loop.
    std::vector<Ref<BaseRaycaster>> raycasters = _raycasters;
    for (const auto& r : raycasters)
        if (r && r->IsActiveAndEnabled()) r->Raycast(eventData, results);
    // Puts the frontmost hit first, since Raycast keeps only that one. The sort is stable, so hits
    // that tie on everything stay in the order they were reported.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.module != b.module) {
            const Camera* ca = a.module->EventCamera();
            const Camera* cb = b.module->EventCamera();
            // The camera with greater depth wins. Depth counts only when both raycasters have a
            // camera; an overlay canvas has none and is placed by priority.
            if (ca && cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
            int pa = a.module->SortOrderPriority();
            int pb = b.module->SortOrderPriority();
            if (pa != pb) return pa > pb;
        }
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        // Within one raycaster its own hit order is kept; hierarchy and distance decide only
        // between different raycasters.
        if (a.module == b.module) return a.index < b.index;
        if (a.sceneObject != b.sceneObject) {
            // Asked both ways round, because two objects can also have equal paths, and then
            // distance decides.
            if (LaterInHierarchy(a.sceneObject.Get(), b.sceneObject.Get())) return true;
            if (LaterInHierarchy(b.sceneObject.Get(), a.sceneObject.Get())) return false;
        }
        return a.distance < b.distance;
    });
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].index = int(i);
}

void EventSystem::SetSelectedObject(SceneObject* selected) {
    BaseEventData data;
    SetSelectedObject(selected, data);
}

void EventSystem::SetSelectedObject(SceneObject* selected, BaseEventData& eventData) {
    // Stops a handler from changing the selection while OnDeselect or OnSelect is still running;
    // such a nested call is logged and dropped.
    if (_selecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (_selected.Get() == selected) return;
    _selecting = true;
    // The old object is still the selected one during OnDeselect, and the new one already is
    // during OnSelect.
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(eventData); });
    _selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& eventData) {
    SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Compares handlers, not hit objects, so pressing a part whose select handler is the selected
    // object keeps the selection. This only clears; selecting the new object is left to the
    // handlers.
    if (handler != _selected.Get()) SetSelectedObject(nullptr, eventData);
}

// The data is held by pointer, so the returned reference stays good when other pointers are added.
// `created` tells the caller that there is no earlier position to measure a delta from.
PointerEventData& EventSystem::PointerFor(int pointerId, bool& created) {
    auto& slot = _pointers[pointerId];
    created = slot == nullptr;
    if (created) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    if (hits.empty())
        data.pointerCurrentRaycast.Clear();
    else
        data.pointerCurrentRaycast = hits.front();
}

void EventSystem::Process() {
    InputState& input = _engine.Module<InputState>();
    // Touches are copied: a handler may inject input, which only changes the next frame.
    std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches)
        ProcessTouch(touch);
    if (input.MousePresent()) ProcessMouse();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    PointerEventData& data = PointerFor(touch.fingerId, created);
    data.Reset();
    // A touch first seen in a later phase is still pressed, so its release has a press to match.
    // One first seen as Ended gets press and release in the same pass.
    const bool pressed = created || touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data.position = touch.position;
    data.delta = pressed ? Vector2::Zero() : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    // With nothing under it, a cancelled touch still sends pointer up but can't match a click
    // handler.
    if (touch.phase == TouchPhase::Canceled)
        data.pointerCurrentRaycast.Clear();
    else
        Raycast(data);

    if (pressed) ProcessPress(data);
    if (released) {
        ProcessRelease(data);
        HandlePointerExitAndEnter(data, nullptr);
        // A lifted finger hovers nothing, so exits are sent before its record goes. `data` is
        // dangling from here on, and click history goes with it: the next touch with this id
        // counts from 1.
        _pointers.erase(touch.fingerId);
        return;
    }
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::ProcessMouse() {
    InputState& input = _engine.Module<InputState>();
    bool created = false;
    // The left button uses pointer id -1, and button b uses -1 - b, so button 1 is -2. These
    // records are never erased, which keeps click counts and deltas going between frames.
    PointerEventData& left = PointerFor(-1, created);
    left.Reset();
    Vector2 position = input.MousePosition();
    left.delta = created ? Vector2::Zero() : position - left.position;
    left.position = position;
    left.scrollDelta = input.MouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    Raycast(left);

    for (int b = 0; b < InputState::MouseButtonCount; ++b) {
        PointerEventData* data = &left;
        if (b > 0) {
            bool made = false;
            data = &PointerFor(-1 - b, made);
            data->Reset();
            data->delta = left.delta;
            data->position = left.position;
            // Scrolling is reported once, through the left record.
            data->scrollDelta = Vector2::Zero();
            data->button = static_cast<PointerEventData::InputButton>(b);
            // All buttons share one position, so one raycast serves them all.
            data->pointerCurrentRaycast = left.pointerCurrentRaycast;
        }
        // Down is handled before up, so a press and release within one frame still make a click.
        if (input.MouseButtonDown(b)) ProcessPress(*data);
        if (input.MouseButtonUp(b)) ProcessRelease(*data);
        // Plain hovering is followed by the left record alone; otherwise each button would send
        // its own enter and exit.
        if (b == 0) ProcessMove(*data);
        if (input.MouseButton(b)) ProcessDrag(*data);
    }

    if (left.scrollDelta.SqrMagnitude() > 0.0f) {
        SceneObject* handler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.sceneObject.Get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler,
                                                        [&](IScrollHandler& h) { h.OnScroll(left); });
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    SceneObject* currentOverGo = data.pointerCurrentRaycast.sceneObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Comes before pointer down, so an object that selects itself in OnPointerDown is not
    // deselected again.
    DeselectIfSelectionChanged(currentOverGo, data);
    // A touch has no hover before it lands, so enter is sent here to come ahead of pointer down.
    if (data.pointerEnter.Get() != currentOverGo) {
        HandlePointerExitAndEnter(data, currentOverGo);
        data.pointerEnter = currentOverGo;
    }

    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks must still be remembered as pressed, or the release would
    // find nothing to click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    const float now = Time::UnscaledTime();
    // Counts quick presses on the same object as 1, 2, 3 and so on, each timed from the press
    // before it. Unscaled time keeps this working while game time is slowed or paused.
    if (newPressed && newPressed == data.lastPointerPress.Get() && now - data.clickTime < DoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;
    data.lastPointerPress = newPressed;

    // Only a candidate at this point: OnBeginDrag waits until ProcessDrag sees enough movement.
    // The handler may turn off `useDragThreshold` in OnInitializePotentialDrag to start at the
    // first move.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    SceneObject* currentOverGo = data.pointerCurrentRaycast.sceneObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // A click needs the release over the same handler as the press, and no drag that took the
    // press away.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            data.pointerPress.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag. The
    // press fields are already cleared when the handler runs, while `dragging` and `pointerDrag`
    // are still set.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.sceneObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, float(_pixelDragThreshold),
                                          data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object than the press, such as a list dragged by a button
    // inside it, the pressed object gets pointer up and loses its click. If both are the same
    // object, a click can still follow the drag.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    // Leaving everything, or arriving with no current object, ends every hover still on the list.
    // The list is moved out first so that handlers can't disturb the loop.
    if (!newEnter || !data.pointerEnter) {
        std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Only the branches below the shared ancestor change: going from A/B/C to A/B/D sends exit to
    // C and enter to D, and nothing to A or B.
    SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    for (SceneObject* t = data.pointerEnter.Get(); t && t != commonRoot; t = t->ParentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t,
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered, [t](const Ref<SceneObject>& h) { return !h || h.Get() == t; });
    }
    // Set before the enter events, so handlers already see the new object.
    data.pointerEnter = newEnter;
    for (SceneObject* t = newEnter; t && t != commonRoot; t = t->ParentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        // Every object entered is listed, with or without an enter handler, so a later full exit
        // reaches the ancestors too.
        data.hovered.emplace_back(t);
    }
}

} // namespace engine
