#include "game/Battle/PerkData.h"

namespace game {

ENGINE_REGISTER_TYPE(PerkData)

std::vector<IPerk*> PerkData::GetPerkInstances() {
    return _behaviour ? _behaviour->GetPerkInstances() : std::vector<IPerk*>{};
}

} // namespace game
