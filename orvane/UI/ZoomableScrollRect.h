#pragma once

#include "engine/ui/ScrollRect.h"

#include <unordered_map>
#include <vector>

namespace orvane {

// A scroll view that also zooms its content: with two fingers (pinch, about the pinch's centre)
// and with the mouse wheel (10 % a notch), the content's scale kept in [ZoomMin, ZoomMax]. The
// newest finger drives the scrolling. A pinch starts when a second finger begins, and starts again
// from the newest two fingers whenever one begins or one of the newest two ends, so the scale
// never jumps.
class ZoomableScrollRect : public engine::ScrollRect {
    ENGINE_OBJECT(ZoomableScrollRect, engine::ScrollRect)
public:
    ZoomableScrollRect() = default;
    static void DeclareFields(engine::FieldSet<ZoomableScrollRect>& fields);

    float ZoomMin() const { return _zoomMin; }
    void SetZoomMin(float value) { _zoomMin = value; }
    float ZoomMax() const { return _zoomMax; }
    void SetZoomMax(float value) { _zoomMax = value; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    engine::Vector2 LocalPosition(const engine::PointerEventData& eventData) const;
    // Starts the pinch between the two newest pointers, moving the content's pivot to their
    // centre; nothing when a position is unknown.
    void StartPinch();
    void SetPivot(engine::RectTransform* rect, engine::Vector2 pivot);
    const engine::Vector2* PositionOf(int pointerId) const;

    float _zoomMin = 0.1f;
    float _zoomMax = 100.0f;
    std::vector<int> _pointerIds;
    int _driverPointerId = -1;
    std::unordered_map<int, engine::Vector2> _pointerPositions;
    float _pinchStartDistance = -1.0f;
    float _pinchStartZoom = -1.0f;
};

} // namespace orvane
