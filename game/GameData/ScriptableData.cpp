/*
 * Works out an asset's id on first read and, once it is not empty, keeps it despite later renames
 * or overrides.
 */
#include "game/GameData/ScriptableData.h"

namespace game {

ENGINE_REGISTER_TYPE(ScriptableData)

void ScriptableData::DeclareFields(engine::FieldSet<ScriptableData>& fields) {
    fields.Add("_overrideId", &ScriptableData::_overrideId);
}

std::string ScriptableData::Id() const {
    if (_id.empty()) _id = _overrideId.empty() ? GetIdFromNameInternal(Name()) : _overrideId;
    return _id;
}

} // namespace game
