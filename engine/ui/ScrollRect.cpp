/*
 * Moves a content rectangle behind a view in answer to drags, the wheel and normalized positions,
 * and reports changes to listeners. Both rectangles are measured in the view's local space and
 * cached; CalculateOffset reads that cache, so UpdateBounds has to run before it whenever
 * something may have moved. Pointer handlers move the content at once, while LateUpdate springs it
 * back, applies inertia, measures drag velocity and raises the change event. Velocity is the link
 * between them: a drag builds it up, and the frames after release spend it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(ScrollRect)

void ScrollRect::DeclareFields(FieldSet<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::_content)
        .Add("viewport", &ScrollRect::_viewport)
        .Add("horizontal", &ScrollRect::_horizontal)
        .Add("vertical", &ScrollRect::_vertical)
        .Add("movementType", &ScrollRect::_movementType)
        .Add("elasticity", &ScrollRect::_elasticity)
        .Add("inertia", &ScrollRect::_inertia)
        .Add("decelerationRate", &ScrollRect::_decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::_scrollSensitivity)
        .Add("onValueChanged", &ScrollRect::_onValueChanged);
}

namespace {

// Eases an overshoot so that it grows ever more slowly and stays below the view size. With a view
// of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the input is
// kept.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.Position() == b.Position() && a.Size() == b.Size();
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return rectTransform();
}

void ScrollRect::ComputeBounds(Rect& view, Rect& content) const {
    RectTransform* viewRect = ViewRect();
    view = viewRect->rect();
    RectTransform* c = _content.Get();
    if (!c) {
        content = Rect();
        return;
    }
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Matrix4x4 toView = viewRect->WorldToLocalMatrix();
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Taking all four corners gives an enclosing box even when the content is rotated relative to
    // the view.
    for (const Vector3& corner : corners) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as if it filled it, growing away from its
        // pivot. With a view of 100, a size of 60 and a pivot of 1, the centre moves back by 40 *
        // 0.5 = 20, so the far edge stays put and the near one moves by 40. Content that fits
        // therefore rests against its pivot side.
        float excess = view.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    content = Rect(centre - size * 0.5f, size);
}

void ScrollRect::UpdateBounds() {
    ComputeBounds(_viewBounds, _contentBounds);
}

// Returns the correction that closes a gap between the content and the view's edge after moving by
// `delta`, or zero if there is none. With a view of 0 to 100 and content of 0 to 300, a delta of
// 20 opens a gap on the left and gives -20; a delta of -220 puts the right edge at 80 and gives
// 20. Gaps up to 0.001 are ignored as rounding.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.Min();
    Vector2 max = _contentBounds.Max();
    if (_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = _viewBounds.XMax() - max.x;
        float minOffset = _viewBounds.XMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = _viewBounds.YMax() - max.y;
        float minOffset = _viewBounds.YMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = _content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        // Callers go on to use the cached bounds, which have to match the new position.
        UpdateBounds();
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, content;
    // Measures into locals, so this const query leaves the cached bounds alone.
    ComputeBounds(view, content);
    float contentSize = content.Size()[axis];
    float viewSize = view.Size()[axis];
    // With nothing hidden, the division below would be by zero or close to it, so the answer is
    // just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
    // A view of 0 to 100 over content of -50 to 250 gives 50 / 200 = 0.25.
    return (view.Min()[axis] - content.Min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = _content.Get();
    if (!c) return;
    UpdateBounds();
    float hiddenLength = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below
    // the view's. The value is not clamped, so one outside 0 to 1 moves the content past its edge.
    float contentMin = _viewBounds.Min()[axis] - value * hiddenLength;
    float shift = contentMin - _contentBounds.Min()[axis];
    if (Mathf::Abs(shift) > 0.01f) {
        Vector2 position = c->AnchoredPosition();
        position[axis] += shift;
        c->SetAnchoredPosition(position);
        // Leftover inertia would carry the content away from the position just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    return Vector2(HorizontalNormalizedPosition(), VerticalNormalizedPosition());
}
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // The conversion can fail, so the start point gets a defined value first.
    _pointerStartLocalCursor = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *ViewRect(), eventData.position, eventData.PressEventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        !_content)
        return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                  eventData.PressEventCamera(), localCursor))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up event by event, so the content
    // follows the pointer without drift.
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    // The cached bounds describe the content where it is now, so the correction is asked for the
    // move from there.
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    // The correction has put the content at its edge; this gives back an eased part of the
    // overshoot. Pulled 100 past the edge of a 100-wide view, the position goes from 100 to 0 and
    // then to about 35.5.
    if (_movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, and LateUpdate turns it into inertia.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A wheel turned up shows what lies above: the content moves down.
    delta.y *= -1.0f;
    if (_vertical && !_horizontal) {
        // With one scrolling axis, the larger wheel component drives it, so a sideways wheel can
        // scroll a vertical list.
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Holds until the end of the next LateUpdate, where it makes the elastic spring slower.
    if (eventData.IsScrolling()) _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate that has content raise the change event even if nothing moved.
    _hasPrevData = false;
}

void ScrollRect::OnDisable() {
    // Ends a drag in progress, so it does not resume when the component is enabled again.
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::Zero();
}

void ScrollRect::UpdatePrevData() {
    _prevPosition = _content ? _content->AnchoredPosition() : Vector2::Zero();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevData = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    // With no further movement, this is the distance the content is past its edge now.
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (dt > 0.0f && !_dragging && (!(offset == Vector2::Zero()) || !(_velocity == Vector2::Zero()))) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                // SmoothDamp both reads and updates the speed, so it has to be carried from frame
                // to frame in the velocity.
                float speed = _velocity[axis];
                float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                position[axis] =
                    Mathf::SmoothDamp(c->AnchoredPosition()[axis], c->AnchoredPosition()[axis] + offset[axis],
                                      speed, smoothTime, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the decay independent of the frame
                // rate: at a rate of 0.25, half a second leaves half the velocity, and two such
                // steps leave the same quarter as one full second.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (Mathf::Abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        // Inertia may have carried the position past the edge, so it is corrected before being
        // applied.
        if (_movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.0f) {
        Vector2 newVelocity = (c->AnchoredPosition() - _prevPosition) / dt;
        // Blending smooths out uneven pointer movement: at a frame time of 0.02 the new velocity
        // counts for a fifth.
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
    }
    if (!_hasPrevData || !SameRect(_viewBounds, _prevViewBounds) ||
        !SameRect(_contentBounds, _prevContentBounds) || !(c->AnchoredPosition() == _prevPosition)) {
        _onValueChanged.Invoke(NormalizedPosition());
        // Recorded after the listeners have run, so a position a listener sets becomes the new
        // baseline and does not by itself raise the event again next frame.
        UpdatePrevData();
    }
    _scrolling = false;
}

} // namespace engine
