#include "game/Player/GamePlayer.h"

#include "engine/core/Exceptions.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(GamePlayer)

void GamePlayer::GameProfile::DeclareFields(engine::FieldSet<GameProfile>& fields) {
    fields.Add("GameLevelNumberReached", &GameProfile::GameLevelNumberReached)
        .Add("GemCurrency", &GameProfile::GemCurrency)
        .Add("UnitDeck", &GameProfile::UnitDeck)
        .Add("GameWinCount", &GameProfile::GameWinCount)
        .Add("GameLostCount", &GameProfile::GameLostCount)
        .Add("AvatarPortrait", &GameProfile::AvatarPortrait)
        .Add("Username", &GameProfile::Username);
}

void GamePlayer::LoadProfile(GameProfile* profile) {
    _profile = profile;
}

GamePlayer::GameProfile& GamePlayer::Bound() const {
    if (!_profile) throw engine::InvalidOperationException("The player has no profile loaded.");
    return *_profile;
}

int GamePlayer::GameLevelNumberReached() const {
    return Bound().GameLevelNumberReached;
}

void GamePlayer::SetGameLevelNumberReached(int value) {
    Bound().GameLevelNumberReached = std::clamp(value, 0, MaxGameLevelNumberReached);
}

} // namespace game
