#pragma once

#include "game/GameData/ScriptableData.h"

#include <string>

namespace game {

// A unit type of the game, known by its id ("UNIT." + asset name unless overridden).
class UnitData : public ScriptableData {
    ENGINE_OBJECT(UnitData, ScriptableData)
public:
    UnitData() = default;

    static std::string GetIdFromName(const std::string& name) { return "UNIT." + name; }

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override { return GetIdFromName(name); }
};

} // namespace game
