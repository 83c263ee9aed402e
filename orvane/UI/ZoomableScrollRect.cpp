/*
 * Adds pinch and wheel zoom to a scroll view. The drag callbacks record where each pointer is, in
 * order of arrival; the newest two form the pinch, and only the newest one, the driver, is passed
 * on to the base class for scrolling. Starting a pinch moves the content's pivot under the
 * fingers, and LateUpdate then sets the scale from the recorded positions or from the wheel.
 */
#include "orvane/UI/ZoomableScrollRect.h"

#include "engine/core/Codec.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "orvane/Extenders/SingleExtender.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(ZoomableScrollRect)

void ZoomableScrollRect::DeclareFields(engine::FieldSet<ZoomableScrollRect>& fields) {
    fields.Add("_zoomMin", &ZoomableScrollRect::_zoomMin).Add("_zoomMax", &ZoomableScrollRect::_zoomMax);
}

// Measured in the view's space, not the content's, so zooming the content does not change the
// distance between resting fingers.
engine::Vector2 ZoomableScrollRect::LocalPosition(const engine::PointerEventData& eventData) const {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                     eventData.PressEventCamera(), local);
    return local;
}

// The result points into the map, so use it before that pointer's entry is erased. An unknown id
// gives null.
const engine::Vector2* ZoomableScrollRect::PositionOf(int pointerId) const {
    auto it = _pointerPositions.find(pointerId);
    return it == _pointerPositions.end() ? nullptr : &it->second;
}

void ZoomableScrollRect::SetPivot(engine::RectTransform* rect, engine::Vector2 pivot) {
    if (!rect) return;
    engine::Vector2 size = rect->rect().Size();
    engine::Vector2 old = rect->Pivot();
    float scale = rect->LocalScale().x;
    rect->SetPivot(pivot);
    // Moving the pivot alone would shift the content on screen, so its position is corrected by
    // the same distance. With width 1000, scale 2 and a pivot going from 0.5 to 0.75, the shift is
    // -500 and the anchored x grows by 500. The x scale serves both axes because LateUpdate scales
    // uniformly.
    engine::Vector2 shift(scale * size.x * (old.x - pivot.x), scale * size.y * (old.y - pivot.y));
    rect->SetAnchoredPosition(rect->AnchoredPosition() - shift);
    // The base class drags relative to this start position, so it moves too, or a running drag
    // would jump.
    SetContentStartPosition(ContentStartPosition() - shift);
}

// Needs at least two pointers, as OnBeginDrag ensures; with fewer, `n - 2` would wrap around.
void ZoomableScrollRect::StartPinch() {
    std::size_t n = _pointerIds.size();
    const engine::Vector2* a = PositionOf(_pointerIds[n - 2]);
    const engine::Vector2* b = PositionOf(_pointerIds[n - 1]);
    engine::RectTransform* content = Content();
    if (!a || !b || !content) return;
    _pinchStartDistance = engine::Vector2::Distance(*a, *b);
    float scale = content->LocalScale().x;
    _pinchStartZoom = scale;
    engine::Vector2 middle = (*a + *b) * 0.5f;
    engine::Vector2 pivot = content->Pivot();
    engine::Vector2 size = content->rect().Size();
    engine::Vector2 anchored = content->AnchoredPosition();
    if (scale == 0.0f || size.x == 0.0f || size.y == 0.0f) return;
    // Turns the midpoint into a fraction of the scaled content. With midpoint 100, pivot 0.5, size
    // 1000, scale 2 and anchored position 0, it is (100 + 1000) / 2 / 1000 = 0.55. A midpoint
    // outside the content is clamped to its edge below.
    engine::Vector2 centre((middle.x + pivot.x * size.x * scale - anchored.x) / scale / size.x,
                           (middle.y + pivot.y * size.y * scale - anchored.y) / scale / size.y);
    SetPivot(content, engine::Vector2(engine::Mathf::Clamp01(centre.x), engine::Mathf::Clamp01(centre.y)));
}

void ZoomableScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    _pointerIds.push_back(eventData.pointerId);
    _pointerPositions[eventData.pointerId] = LocalPosition(eventData);
    // The driver is the newest pointer before this one: a pinch of the newest two begins.
    if (_pointerIds.size() >= 2 && PositionOf(_driverPointerId)) StartPinch();
    // Set only after the pinch test, which needs the previous driver. The base drag then starts
    // afresh from this pointer.
    _driverPointerId = eventData.pointerId;
    ScrollRect::OnBeginDrag(eventData);
}

void ZoomableScrollRect::OnDrag(engine::PointerEventData& eventData) {
    // Every pointer is recorded, since the pinch needs both, but two of them scrolling would pull
    // the content back and forth.
    _pointerPositions[eventData.pointerId] = LocalPosition(eventData);
    if (eventData.pointerId == _driverPointerId) ScrollRect::OnDrag(eventData);
}

void ZoomableScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    auto it = std::find(_pointerIds.begin(), _pointerIds.end(), eventData.pointerId);
    // A pointer whose drag began while the view was disabled is not one of the pinch's.
    const bool known = it != _pointerIds.end();
    std::size_t index = std::size_t(it - _pointerIds.begin());
    if (known) _pointerIds.erase(it);
    _pointerPositions.erase(eventData.pointerId);
    std::size_t count = _pointerIds.size();
    if (count < 2) {
        // A negative distance fails the `> 0` test in LateUpdate, which ends the pinch.
        _pinchStartDistance = -1.0f;
        _pinchStartZoom = -1.0f;
    } else if (known && index + 1 >= count) {
        // Reached when the lifted pointer was one of the newest two. Of four pointers, lifting
        // index 2 leaves 3 and 2 + 1 >= 3 holds; lifting index 1 leaves the pair as it was. The
        // new pair starts from the current scale, so the zoom does not jump.
        const engine::Vector2* a = PositionOf(_pointerIds[count - 2]);
        const engine::Vector2* b = PositionOf(_pointerIds[count - 1]);
        if (a && b && Content()) {
            _pinchStartDistance = engine::Vector2::Distance(*a, *b);
            _pinchStartZoom = Content()->LocalScale().x;
        }
    }
    if (eventData.pointerId == _driverPointerId) {
        ScrollRect::OnEndDrag(eventData);
        // The newest remaining pointer takes over, so that the next one to arrive finds a recorded
        // driver and can start a pinch.
        _driverPointerId = _pointerIds.empty() ? -1 : _pointerIds.back();
    }
}

void ZoomableScrollRect::LateUpdate() {
    engine::RectTransform* content = Content();
    if (!content) return;
    ScrollRect::LateUpdate();
    float zoom = 0.0f;
    float wheel = engine::Input::MouseScrollDelta().y;
    std::size_t n = _pointerIds.size();
    if (wheel != 0.0f) {
        // The wheel wins over a pinch in the same frame. One step up from scale 2 gives 2.2, about
        // the pivot the last pinch left.
        zoom = SingleExtender::Range((wheel * 0.1f + 1.0f) * content->LocalScale().x, _zoomMin, _zoomMax);
    } else if (_pinchStartDistance > 0.0f && n >= 2 && PositionOf(_pointerIds[n - 2]) &&
               PositionOf(_pointerIds[n - 1])) {
        float distance =
            engine::Vector2::Distance(*PositionOf(_pointerIds[n - 2]), *PositionOf(_pointerIds[n - 1]));
        // Worked out from the start of the pinch, not from the last frame, so rounding does not
        // build up: fingers going from 200 to 300 apart turn zoom 1 into 1.5.
        zoom = SingleExtender::Range(distance / _pinchStartDistance * _pinchStartZoom, _zoomMin, _zoomMax);
    } else {
        return;
    }
    content->SetLocalScale(engine::Vector3(zoom, zoom, zoom));
}

} // namespace orvane
