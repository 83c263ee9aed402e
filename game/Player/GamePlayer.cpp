/*
 * Gives access to the player's section of a profile, held by pointer, so setters write straight
 * into the loaded data. LoadProfile must come first: it binds the section, prepares the deck and
 * fills in a missing portrait or name. The accessors go through Bound(), which throws while
 * nothing is bound. Of the setters, only the gem one announces its change, to listeners and then
 * to analytics.
 */
#include "game/Player/GamePlayer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/globalization/Format.h"
#include "game/GameData/GameResources.h"
#include "services/Analytics/Analytics.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(GamePlayer)

namespace {

constexpr int UsernameNumberCount = 100000;

} // namespace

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
    // The pointer is stored before this check, so loading null throws here and also unbinds the
    // earlier profile.
    GameProfile& section = Bound();
    // The deck is set up from the level reached, so that value must already have been read into
    // the section.
    section.UnitDeck.Initialize(section.GameLevelNumberReached);
    GameResources* resources = GameResources::Instance();
    // A portrait id that names nothing, or names something other than a portrait, is unknown.
    const std::string& avatarId = section.AvatarPortrait.Id();
    if (!section.AvatarPortrait.IsIdValid() || !resources->GetData<AvatarPortraitData>(avatarId)) {
        const auto portraits = resources->AvatarPortraitDatas();
        // With no portraits to choose from, the unknown reference stays as it was; otherwise the
        // first portrait takes its place.
        if (!portraits.empty())
            section.AvatarPortrait = DataIdReference<AvatarPortraitData>(portraits.front().Get());
    }
    // A name already in the profile is kept. The number is padded to five digits, so 42 gives
    // "Player00042", and the invariant culture keeps the format the same under any system
    // language.
    if (section.Username.empty())
        section.Username = engine::Format(engine::CultureInfo::InvariantCulture(), "Player{0:00000}",
                                          engine::Random::Range(0, UsernameNumberCount));
}

GamePlayer::GameProfile& GamePlayer::Bound() const {
    if (!_profile) throw engine::InvalidOperationException("The player has no profile loaded.");
    return *_profile;
}

int GamePlayer::GameLevelNumberReached() const {
    return Bound().GameLevelNumberReached;
}

void GamePlayer::SetGameLevelNumberReached(int value) {
    // Out-of-range levels are pulled in rather than refused: -3 is stored as 0, and a value above
    // the maximum as the maximum.
    Bound().GameLevelNumberReached = std::clamp(value, 0, MaxGameLevelNumberReached);
}

int GamePlayer::GemCurrency() const {
    return Bound().GemCurrency;
}

void GamePlayer::SetGemCurrency(int value) {
    GameProfile& section = Bound();
    // Read before the write, because analytics is told the difference as well as the new total.
    const int old = section.GemCurrency;
    section.GemCurrency = value;
    // Raised after the store, so listeners read the new amount; it is raised even when the amount
    // is unchanged.
    _currencyChanged.Invoke();
    // Analytics is optional here. The difference is taken in 64 bits, since going from
    // -2,000,000,000 to 2,000,000,000 is a step of 4,000,000,000, too large for an int.
    if (services::Service<services::Analytics>::HasInstance())
        services::Service<services::Analytics>::Instance()->ResourceChanged(
            GemResourceName, float(static_cast<long long>(value) - old), float(value));
}

int GamePlayer::GameWinCount() const {
    return Bound().GameWinCount;
}

void GamePlayer::SetGameWinCount(int value) {
    Bound().GameWinCount = value;
}

int GamePlayer::GameLostCount() const {
    return Bound().GameLostCount;
}

void GamePlayer::SetGameLostCount(int value) {
    Bound().GameLostCount = value;
}

float GamePlayer::WinRate() const {
    const GameProfile& section = Bound();
    // Without losses the rate is 1, even before the first game, which also avoids dividing 0 by 0.
    // With 3 wins and 1 loss the result is 3 / 4 = 0.75.
    if (section.GameLostCount <= 0) return 1.f;
    // The sum is widened to 64 bits so that two large counts cannot overflow.
    return float(section.GameWinCount) /
           float(static_cast<long long>(section.GameWinCount) + section.GameLostCount);
}

AvatarPortraitData* GamePlayer::AvatarPortrait() const {
    return Bound().AvatarPortrait.Data();
}

void GamePlayer::SetAvatarPortrait(AvatarPortraitData* portrait) {
    // Replaces the whole reference, so the old portrait's id goes with it.
    Bound().AvatarPortrait = DataIdReference<AvatarPortraitData>(portrait);
}

const std::string& GamePlayer::Username() const {
    return Bound().Username;
}

void GamePlayer::SetUsername(std::string username) {
    Bound().Username = std::move(username);
}

// Returns the profile's own deck, not a copy: changes made through it alter the profile, although
// this method is const. Take it again after loading another profile.
UnitDeck& GamePlayer::UnitDeck() const {
    return Bound().UnitDeck;
}

} // namespace game
