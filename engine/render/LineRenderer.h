#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

// Which way the strip of a line faces: the camera, or its transform's Z axis.
enum class LineAlignment { View = 0, TransformZ = 1 };

template <>
struct EnumNames<LineAlignment> {
    static constexpr std::array<std::pair<LineAlignment, std::string_view>, 2> values{{
        {LineAlignment::View, "View"},
        {LineAlignment::TransformZ, "TransformZ"},
    }};
};

// A line through points (in world space, or in its object's space), optionally closed.
class LineRenderer final : public Renderer {
    ENGINE_OBJECT(LineRenderer, Renderer)
public:
    LineRenderer() = default;
    static void DeclareFields(FieldSet<LineRenderer>& fields);

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    // Sets the first min(positionCount, size) points.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return _positions; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    LineAlignment alignment() const { return _alignment; }
    void SetAlignment(LineAlignment alignment) { _alignment = alignment; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

protected:
    Bounds LocalBounds() const override;

private:
    std::vector<Vector3> _positions;
    bool _loop = false;
    bool _useWorldSpace = true;
    LineAlignment _alignment = LineAlignment::View;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    float _startWidth = 1.f;
    float _endWidth = 1.f;
    float _widthMultiplier = 1.f;
};

} // namespace engine
