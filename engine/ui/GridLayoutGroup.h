/*
 * Holds the settings of a grid layout: cell size and gaps, where filling starts and which way it
 * runs, and an optional fixed number of columns or rows. The setters only store their value and
 * start no layout themselves.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Arranges the children in a grid of equal cells.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    // The values combine two choices: 1 stands for right and 2 for lower, so LowerRight is 1 + 2 =
    // 3.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    static void DeclareFields(FieldSet<GridLayoutGroup>& fields);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // Keeps the count at 1 or more, so 0 and -4 both become 1.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
