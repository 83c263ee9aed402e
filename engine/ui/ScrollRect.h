#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A view that scrolls its content inside its viewport (or its own rectangle) by dragging and by
// the mouse wheel. Positions, bounds and velocities are in the viewport's local space. A drag
// moves the content with the finger from where the drag began (past the event system's drag
// threshold).
//
// The normalised position runs from 0 (content's bottom / left edge at the viewport's) to 1
// (top / right). Movement types: Unrestricted scrolls anywhere; Elastic lets the content be
// pulled past its edges, with resistance, and springs it back over `Elasticity` seconds; Clamped
// stops it at the edges. With inertia the content keeps moving after a drag, slowing by
// `DecelerationRate` per second. The late update moves the content and raises `OnValueChanged`
// with the normalised position whenever the content or the bounds moved. Time is unscaled.
//
// The drag handlers and the late update are virtual, so views that add to them (zooming) run the
// base steps themselves.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_OBJECT(ScrollRect, UIBehaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    static void DeclareFields(FieldSet<ScrollRect>& fields);

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    // The viewport, or the view's own rectangle without one.
    RectTransform* ViewRect() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    PersistentEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The content's anchored position when the current drag began.
    Vector2 ContentStartPosition() const { return _contentStartPosition; }
    void SetContentStartPosition(const Vector2& position) { _contentStartPosition = position; }
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds();
    // How far the content must move (after moving it by `delta`) to be back within its edges.
    Vector2 CalculateOffset(const Vector2& delta) const;

private:
    // The viewport's rectangle and the content's bounds in the viewport's space; content smaller
    // than the viewport counts as the viewport's size, placed by the content's pivot.
    void ComputeBounds(Rect& view, Rect& content) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    PersistentEvent<Vector2> _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrevData = false;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::array<std::pair<ScrollRect::MovementType, std::string_view>, 3> values{{
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"},
    }};
};

} // namespace engine
