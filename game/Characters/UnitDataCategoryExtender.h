#pragma once

#include "game/Characters/UnitData.h"

#include <utility>

namespace game {

// Which category beats which: infantry beats cavalry, cavalry beats ranged, ranged beats
// infantry; magic stands outside the triangle.
class UnitDataCategoryExtender {
public:
    UnitDataCategoryExtender() = delete;

    // The category this one beats (weak) and the one that beats it (strong).
    // InvalidOperationException for Magic, ArgumentOutOfRangeException outside the list.
    static std::pair<UnitData::CategoryType, UnitData::CategoryType>
    GetWeakAndStrong(UnitData::CategoryType category);
};

} // namespace game
