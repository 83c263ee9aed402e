#include "game/Battle/PerkData.h"

namespace game {

ENGINE_REGISTER_TYPE(PerkData)

void PerkData::DeclareFields(engine::FieldSet<PerkData>& fields) {
    fields.Add("_overrideId", &PerkData::_overrideId);
}

std::string PerkData::Id() const {
    if (_id.empty()) _id = _overrideId.empty() ? GetIdFromName(Name()) : _overrideId;
    return _id;
}

std::vector<IPerk*> PerkData::GetPerkInstances() {
    return _behaviour ? _behaviour->GetPerkInstances() : std::vector<IPerk*>{};
}

} // namespace game
