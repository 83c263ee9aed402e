/*
 * Turns a slot index into grid coordinates and then into a local position, axis by axis.
 */
#include "game/Utils/PositionStack.h"

namespace game {

void PositionStack::DeclareFields(engine::FieldSet<PositionStack>& fields) {
    fields.Add("_slotSize", &PositionStack::_slotSize)
        .Add("_slotPivot", &PositionStack::_slotPivot)
        .Add("_spacing", &PositionStack::_spacing)
        .Add("_count", &PositionStack::_count)
        .Add("_pivot", &PositionStack::_pivot);
}

engine::Vector3 PositionStack::Size() const {
    // A row of n slots has n - 1 gaps, so one spacing is taken off: 3 slots of 0.75 with 0.1
    // between them give 2.55 - 0.1 = 2.45.
    return engine::Vector3((_slotSize.x + _spacing.x) * float(_count.x) - _spacing.x,
                           (_slotSize.y + _spacing.y) * float(_count.y) - _spacing.y,
                           (_slotSize.z + _spacing.z) * float(_count.z) - _spacing.z);
}

engine::Vector3Int PositionStack::GetIndexCoordinates(int index) const {
    const int layer = _count.x * _count.z;
    // Needs nonzero x and z counts. With counts (2, 3, 4) a layer holds 8, so index 13 gives x = 5
    // / 4 = 1, y = 1, z = 1.
    return engine::Vector3Int((index % layer) / _count.z, index / layer, index % _count.z);
}

engine::Vector3 PositionStack::GetLocalPosition(int index) const {
    const engine::Vector3Int c = GetIndexCoordinates(index);
    const engine::Vector3 size = Size();
    auto axis = [](float s, float g, float p, float q, float total, int coordinate) {
        // With that 2.45 row and both pivots at 0.5, slot 1 lands at 0.375 + 0.85 - 1.225 = 0, the
        // centre.
        return s * p + (s + g) * float(coordinate) - q * total;
    };
    return engine::Vector3(axis(_slotSize.x, _spacing.x, _slotPivot.x, _pivot.x, size.x, c.x),
                           axis(_slotSize.y, _spacing.y, _slotPivot.y, _pivot.y, size.y, c.y),
                           axis(_slotSize.z, _spacing.z, _slotPivot.z, _pivot.z, size.z, c.z));
}

} // namespace game
