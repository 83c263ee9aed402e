/*
 * Encodes the category triangle as a switch whose cases must mirror each other: Infantry names
 * Cavalry first, as the one it beats, so Cavalry names Infantry second, as the one that beats it.
 */
#include "game/Characters/UnitDataCategoryExtender.h"

#include "engine/core/Exceptions.h"

namespace game {

std::pair<UnitData::CategoryType, UnitData::CategoryType>
UnitDataCategoryExtender::GetWeakAndStrong(UnitData::CategoryType category) {
    using C = UnitData::CategoryType;
    switch (category) {
    case C::Infantry:
        return {C::Cavalry, C::Ranged};
    case C::Ranged:
        return {C::Infantry, C::Cavalry};
    case C::Cavalry:
        return {C::Ranged, C::Infantry};
    case C::Magic:
        throw engine::InvalidOperationException("Magic units have no weak or strong category.");
    }
    throw engine::ArgumentOutOfRangeException("category");
}

} // namespace game
