/*
 * Stores the points of a line and works out the local box around them. SetPositionCount comes
 * first, since the other setters write only to points that exist.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(LineRenderer)

void LineRenderer::DeclareFields(FieldSet<LineRenderer>& fields) {
    fields.Add("positions", &LineRenderer::_positions)
        .Add("loop", &LineRenderer::_loop)
        .Add("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Add("alignment", &LineRenderer::_alignment)
        .Add("startColor", &LineRenderer::_startColor)
        .Add("endColor", &LineRenderer::_endColor)
        .Add("startWidth", &LineRenderer::_startWidth)
        .Add("endWidth", &LineRenderer::_endWidth)
        .Add("widthMultiplier", &LineRenderer::_widthMultiplier);
}

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, which would turn -1 into a huge size.
    if (count < 0) throw ArgumentOutOfRangeException("count");
    _positions.resize(static_cast<std::size_t>(count), Vector3::Zero());
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeException("index");
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeException("index");
    _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    // Five points given to a line of three fill those three; two given leave the third as it was.
    const std::size_t count = std::min(positions.size(), _positions.size());
    std::copy_n(positions.begin(), count, _positions.begin());
}

Bounds LineRenderer::LocalBounds() const {
    if (_positions.empty()) return Bounds();
    const Matrix4x4 toLocal = transform()->WorldToLocalMatrix();
    // World points are converted at each call, so the box stays right after the transform moves.
    auto local = [&](const Vector3& p) { return _useWorldSpace ? toLocal.MultiplyPoint3x4(p) : p; };
    // Starting from the first point rather than zero keeps the origin out of the box.
    Vector3 lo = local(_positions.front()), hi = lo;
    for (const Vector3& p : _positions) {
        lo = Vector3::Min(lo, local(p));
        hi = Vector3::Max(hi, local(p));
    }
    // Corners at 2 and 6 on an axis give centre 4 and size 4.
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace engine
