/*
 * Names the stored fields of a chapter and its stage entries, and computes a level's full gem
 * reward from its number alone.
 */
#include "game/GameLevel/ArenaLevelData.h"

#include "game/GameLevel/ArenaLevel.h"
#include "orvane/Extenders/Int64Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(ArenaLevelData)

void ArenaLevelData::LevelReferenceInfo::DeclareFields(engine::FieldSet<LevelReferenceInfo>& fields) {
    fields.Add("Reference", &LevelReferenceInfo::Reference).Add("Info", &LevelReferenceInfo::Info);
}

void ArenaLevelData::DeclareFields(engine::FieldSet<ArenaLevelData>& fields) {
    fields.Add("_displayedName", &ArenaLevelData::_displayedName)
        .Add("_levelReferenceInfos", &ArenaLevelData::_levelReferenceInfos);
}

int ArenaLevelData::GetRewardedGemsCount(int globalNumber) {
    // The LL literal makes the product 64-bit, so it cannot overflow before being saturated; level
    // 10 gives 235.
    return orvane::Int64Extender::ToIntSaturated(15LL * globalNumber + 85);
}

} // namespace game
