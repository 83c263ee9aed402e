#pragma once

#include "game/GameData/ScriptableData.h"

#include <string>

namespace game {

// A portrait the player can show, known by its id ("AVATARPORTRAIT." + asset name unless
// overridden).
class AvatarPortraitData : public ScriptableData {
    ENGINE_OBJECT(AvatarPortraitData, ScriptableData)
public:
    AvatarPortraitData() = default;

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override {
        return "AVATARPORTRAIT." + name;
    }
};

} // namespace game
