#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/GameData/ScriptableData.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

// A portrait the player can show, known by its id ("AVATARPORTRAIT." + asset name unless
// overridden).
class AvatarPortraitData : public ScriptableData {
    ENGINE_OBJECT(AvatarPortraitData, ScriptableData)
public:
    AvatarPortraitData() = default;
    static void DeclareFields(engine::FieldSet<AvatarPortraitData>& fields);

    engine::Sprite* Sprite() const { return _sprite.Get(); }

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override {
        return "AVATARPORTRAIT." + name;
    }

private:
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace game
