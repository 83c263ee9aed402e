#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "game/GameData/DataIdReference.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/UnitDeck.h"

#include <string>

namespace game {

// The player's persistent state, read and changed through the player section of the live save
// profile, which the application core binds at start-up. It keeps nothing of its own.
class GamePlayer : public engine::Behaviour {
    ENGINE_OBJECT(GamePlayer, engine::Behaviour)
public:
    static constexpr int MaxGameLevelNumberReached = 96;
    static constexpr const char* GemResourceName = "Gem";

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

    // Binds the section (it must outlive its binding), fills the deck's empty slots, and gives a
    // player without a known portrait the first one and one without a name "Player" and five
    // random digits.
    void LoadProfile(GameProfile* profile);
    GameProfile* Profile() const { return _profile; }

    // The number of the next level to play; 0 before the training.
    int GameLevelNumberReached() const;
    // Kept within [0, 96]; a saved value outside stays until written.
    void SetGameLevelNumberReached(int value);
    int GemCurrency() const;
    // Stored as given; raises CurrencyChanged, then reports the change of "Gem" to analytics.
    void SetGemCurrency(int value);
    int GameWinCount() const;
    void SetGameWinCount(int value);
    int GameLostCount() const;
    void SetGameLostCount(int value);
    // 1 without losses, else wins / (wins + losses).
    float WinRate() const;
    AvatarPortraitData* AvatarPortrait() const;
    void SetAvatarPortrait(AvatarPortraitData* portrait);
    const std::string& Username() const;
    void SetUsername(std::string username);
    game::UnitDeck& UnitDeck() const;

    engine::Event<>& CurrencyChanged() { return _currencyChanged; }

private:
    GameProfile& Bound() const;

    GameProfile* _profile = nullptr;
    engine::Event<> _currencyChanged;
};

} // namespace game
