#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "game/GameData/DataIdReference.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/UnitDeck.h"

#include <string>

namespace game {

// The player's persistent state, read and changed through the player section of the live save
// profile, which the application core binds at start-up.
class GamePlayer : public engine::Behaviour {
    ENGINE_OBJECT(GamePlayer, engine::Behaviour)
public:
    static constexpr int MaxGameLevelNumberReached = 96;

    // The player section of the save profile.
    struct GameProfile {
        int GameLevelNumberReached = 0;
        int GemCurrency = 0;
        game::UnitDeck UnitDeck;
        int GameWinCount = 0;
        int GameLostCount = 0;
        DataIdReference<AvatarPortraitData> AvatarPortrait;
        std::string Username;

        static void DeclareFields(engine::FieldSet<GameProfile>& fields);
    };

    GamePlayer() = default;

    // Binds the section; it must outlive its binding.
    void LoadProfile(GameProfile* profile);
    GameProfile* Profile() const { return _profile; }

    // The number of the next level to play; 0 before the training.
    int GameLevelNumberReached() const;
    // Kept within [0, 96].
    void SetGameLevelNumberReached(int value);

private:
    GameProfile& Bound() const;

    GameProfile* _profile = nullptr;
};

} // namespace game
