#pragma once

#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace game {

// A 3D grid of equal slots: slots fill along z first, then x, then y; positions are local, with
// the grid's pivot at `_pivot` of its size.
class PositionStack {
public:
    static void DeclareFields(engine::FieldSet<PositionStack>& fields);

    const engine::Vector3Int& Count() const { return _count; }
    int Capacity() const { return _count.x * _count.y * _count.z; }
    engine::Vector3 Size() const;
    engine::Vector3Int GetIndexCoordinates(int index) const;
    engine::Vector3 GetLocalPosition(int index) const;

private:
    engine::Vector3 _slotSize{0.75f, 0.25f, 0.4f};
    engine::Vector3 _slotPivot{0.5f, 0.f, 0.5f};
    engine::Vector3 _spacing{0.1f, 0.f, 0.1f};
    engine::Vector3Int _count{1, 1, 1};
    engine::Vector3 _pivot{0.f, 0.f, 0.f};
};

} // namespace game
