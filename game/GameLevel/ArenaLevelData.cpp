#include "game/GameLevel/ArenaLevelData.h"

#include "game/GameLevel/ArenaLevel.h"

#include <algorithm>
#include <limits>

namespace game {

ENGINE_REGISTER_TYPE(ArenaLevelData)

void ArenaLevelData::LevelReferenceInfo::DeclareFields(engine::FieldSet<LevelReferenceInfo>& fields) {
    fields.Add("Reference", &LevelReferenceInfo::Reference);
}

void ArenaLevelData::DeclareFields(engine::FieldSet<ArenaLevelData>& fields) {
    fields.Add("_displayedName", &ArenaLevelData::_displayedName)
        .Add("_levelReferenceInfos", &ArenaLevelData::_levelReferenceInfos);
}

int ArenaLevelData::GetRewardedGemsCount(int globalNumber) {
    const long long gems = 15LL * globalNumber + 85;
    return int(std::clamp<long long>(gems, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace game
