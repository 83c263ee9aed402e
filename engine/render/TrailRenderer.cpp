/*
 * Keeps a trail as timed world positions, oldest first. LateUpdate drops expired points and then
 * may add one at the end; GetPosition and LocalBounds read the same list.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(TrailRenderer)

void TrailRenderer::DeclareFields(FieldSet<TrailRenderer>& fields) {
    fields.Add("time", &TrailRenderer::_time)
        .Add("emitting", &TrailRenderer::_emitting)
        .Add("minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Add("startColor", &TrailRenderer::_startColor)
        .Add("endColor", &TrailRenderer::_endColor)
        .Add("widthMultiplier", &TrailRenderer::_widthMultiplier);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeException("index");
    return _points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::GameTime();
    // Runs before the emitting check, so a trail that stopped emitting still fades. With a time of
    // 5, a point added at 2 stays up to 7.
    std::erase_if(_points, [&](const Point& p) { return now - p.time > _time; });
    if (!_emitting) return;
    const Vector3 position = transform()->Position();
    if (_points.empty() ||
        (position - _points.back().position).SqrMagnitude() >= _minVertexDistance * _minVertexDistance)
        _points.push_back(Point{position, now});
}

Bounds TrailRenderer::LocalBounds() const {
    if (_points.empty()) return Bounds();
    const Matrix4x4 toLocal = transform()->WorldToLocalMatrix();
    // Starts from the first point rather than zero, so the box does not stretch to the object's
    // origin.
    Vector3 lo = toLocal.MultiplyPoint3x4(_points.front().position), hi = lo;
    for (const Point& p : _points) {
        const Vector3 local = toLocal.MultiplyPoint3x4(p.position);
        lo = Vector3::Min(lo, local);
        hi = Vector3::Max(hi, local);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace engine
