#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A trail behind a moving object: after each frame's updates, while emitting, it adds its
// object's position once the object has moved at least the minimum distance from the last point,
// and forgets points older than `time` seconds of game time.
class TrailRenderer final : public Renderer {
    ENGINE_OBJECT(TrailRenderer, Renderer)
public:
    TrailRenderer() = default;
    static void DeclareFields(FieldSet<TrailRenderer>& fields);

    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    // Forgets every point.
    void Clear() { _points.clear(); }

protected:
    void LateUpdate() override;
    Bounds LocalBounds() const override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    float _time = 5.f;
    bool _emitting = true;
    float _minVertexDistance = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    float _widthMultiplier = 1.f;
    std::vector<Point> _points;
};

} // namespace engine
