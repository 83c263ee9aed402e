/*
 * Runs an arena match as a chain of timed routines: an opening, then for each round a start, a
 * battle and an end, with a perk shop between some rounds. The routines set _state, and Update
 * polls it to notice that a battle is decided or the shop has closed, then starts the next step.
 * End closes the match from either the chain or the surrender screen, pays the gems and shows the
 * result. Waves come from the round overrides or are generated from the stage info that Awake
 * finds.
 */
#include "game/GameLevel/ArenaLevel.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/GameLevel/Competitor.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIGameDebugPanel.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/Menus/UISurrender.h"
#include "game/UI/ScreenSpace/UIArenaLevelStart.h"
#include "game/UI/ScreenSpace/UICompetitor.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "orvane/Pooling/PoolableBehaviour.h"
#include "services/Analytics/Analytics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(ArenaLevel)

namespace {

constexpr float OpeningSeconds = 1.f;
constexpr float IntroductionSeconds = 1.f;
constexpr float TopBarSeconds = 0.5f;
constexpr float RoundStartSeconds = 0.75f;
constexpr float RoundEndSeconds = 1.f;
constexpr float DefeatSeconds = 2.f;
constexpr float ShopSeconds = 0.75f;
constexpr float RoundScaleCoefficient = 1.4f;
constexpr float PassBonus = 0.2f;
constexpr float FactionEntryBalance = 1.25f;
constexpr float NeutralEntryBalance = 0.75f;

UIHUD* HUD() {
    return GameUI::HasInstance() ? GameUI::Instance()->HUD() : nullptr;
}

bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    // The whole text must be a number, so "3a" fails. A minus sign is accepted, and the caller's
    // range checks refuse the negative result.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The stage info of a level named "C.S" (both 1-based); none for any other name.
const ArenaLevelInfo* FindStageInfo(const std::string& name) {
    // The split is at the first dot, so "1.2.3" leaves "2.3" as the stage, which does not parse
    // and gives none.
    const auto dot = name.find('.');
    if (dot == std::string::npos || !GameResources::HasInstance()) return nullptr;
    int chapter = 0, stage = 0;
    if (!ParseInt(std::string_view(name).substr(0, dot), chapter) ||
        !ParseInt(std::string_view(name).substr(dot + 1), stage))
        return nullptr;
    auto chapters = GameResources::Instance()->ArenaLevelDatas();
    if (chapter < 1 || std::size_t(chapter) > chapters.size() || !chapters[std::size_t(chapter - 1)])
        return nullptr;
    auto stages = chapters[std::size_t(chapter - 1)]->LevelReferenceInfos();
    if (stage < 1 || std::size_t(stage) > stages.size()) return nullptr;
    return &stages[std::size_t(stage - 1)].Info;
}

services::Analytics* TheAnalytics() {
    return services::Service<services::Analytics>::HasInstance()
               ? services::Service<services::Analytics>::Instance()
               : nullptr;
}

} // namespace

void ArenaLevel::RoundOverrides::DeclareFields(engine::FieldSet<RoundOverrides>& fields) {
    fields.Add("IsPerkSelectionRound", &RoundOverrides::IsPerkSelectionRound)
        .Add("MoveLeft", &RoundOverrides::MoveLeft)
        .Add("PlayerCardDrawInfo", &RoundOverrides::PlayerCardDrawInfo)
        .Add("EnemySpawnInfos", &RoundOverrides::EnemySpawnInfos);
}

void ArenaLevel::DeclareFields(engine::FieldSet<ArenaLevel>& fields) {
    fields.Add("_playerCompetitor", &ArenaLevel::_playerCompetitor)
        .Add("_playerBoard", &ArenaLevel::_playerBoard)
        .Add("_enemyBoard", &ArenaLevel::_enemyBoard)
        .Add("ShowIntroduction", &ArenaLevel::ShowIntroduction)
        .Add("StartCoin", &ArenaLevel::StartCoin)
        .Add("CustomInfo", &ArenaLevel::CustomInfo)
        .Add("RoundsOverrides", &ArenaLevel::RoundsOverrides);
}

void ArenaLevel::CheckWasInBattle() {
    if (!Game::HasInstance()) return;
    Game* game = Game::Instance();
    if (game->InBattle()) game->SetInBattle(false);
}

float ArenaLevel::ComputeScaleFactor(int globalNumber, int chapterCount) {
    // Growth is exponential per level, plus 20% for each full pass over all stages, counting four
    // per chapter. With 5 chapters a pass is 20 stages, so level 21 has (21 - 1) / 20 = 1 pass and
    // its power is multiplied by 1.2. Without chapters the division is skipped and no bonus
    // applies.
    const float power = std::pow(ScaleCoefficient, float(globalNumber - 1));
    const int stages = 4 * chapterCount;
    const int passes = stages > 0 ? std::max(globalNumber - 1, 0) / stages : 0;
    return power * (1.f + PassBonus * float(passes));
}

int ArenaLevel::GetEnemyCountForRound(int round) {
    // One random value is drawn whatever the round, even where the count is fixed. In round 1 a
    // value below 0.8 gives one enemy, otherwise two.
    const float v = engine::Random::Value();
    switch (round) {
    case 1:
        return v < 0.8f ? 1 : 2;
    case 2:
        return v < 0.6f ? 2 : 3;
    case 3:
        return v < 0.7f ? 3 : 2;
    case 4:
        return v < 0.7f ? 3 : 4;
    case 5:
        return v < 0.6f ? 4 : 3;
    case 6:
        return v < 0.7f ? 4 : 5;
    case 7:
        return v < 0.3f ? 4 : 5;
    case 8:
        return 5;
    default:
        return 3;
    }
}

int ArenaLevel::GetRewardedGems(float completion, int globalNumber) {
    return engine::Mathf::RoundToInt(completion * float(ArenaLevelData::GetRewardedGemsCount(globalNumber)));
}

int ArenaLevel::MaxRound() const {
    return RoundsOverrides ? int(RoundsOverrides->size()) : DefaultMaxRound;
}

int ArenaLevel::Round() const {
    // The cap matters after the last round, when the index has already moved past it: with 5
    // rounds and index 5 this still gives 5, not 6.
    return std::min(_currentRoundIndex + 1, MaxRound());
}

int ArenaLevel::GlobalNumber() const {
    return Game::HasInstance() ? Game::Instance()->CurrentLevelNumber() : 0;
}

float ArenaLevel::ScaleFactor() {
    // A negative value means not computed yet. The first call fixes the factor, so a later change
    // of the level number does not alter waves within the match.
    if (_scaleFactor < 0) {
        const int chapters =
            GameResources::HasInstance() ? int(GameResources::Instance()->ArenaLevelDatas().size()) : 0;
        _scaleFactor = ComputeScaleFactor(GlobalNumber(), chapters);
    }
    return _scaleFactor;
}

void ArenaLevel::SetInfo(const ArenaLevelInfo& info) {
    // The first info set wins, so one supplied before Awake is kept over both the custom and the
    // named one.
    if (!_info) _info = info;
}

bool ArenaLevel::TryGetCurrentRoundOverrides(const RoundOverrides*& overrides) const {
    overrides = nullptr;
    if (!RoundsOverrides) return false;
    // The index must lie within the list, so RoundEndStep makes sure that another round exists
    // before it asks. The pointer refers into RoundsOverrides and is valid only while that list is
    // unchanged.
    overrides = &RoundsOverrides->at(std::size_t(_currentRoundIndex));
    return true;
}

void ArenaLevel::Awake() {
    GameLevelOf<ArenaLevel>::Awake();
    // A level that is not the current one after the base call leaves the shared HUD and log alone.
    if (GameLevel::Current() != this) return;
    if (UIHUD* hud = HUD()) {
        hud->SetTimerActive(false);
        hud->HideTop(true);
    }
    UIGameDebugPanel::ClearLog();
    if (CustomInfo)
        SetInfo(*CustomInfo);
    else if (const ArenaLevelInfo* info = FindStageInfo(sceneObject()->Name()))
        SetInfo(*info);
}

void ArenaLevel::Start() {
    if (GameLevel::Current() == this) {
        // Both callbacks capture this and are held outside the level, so End and OnDestroy have to
        // clear them before the level goes away.
        UISurrender::SetAbortMatch([this] { End(Outcome::Abort); });
        UIArenaLevelStart::SetFillPlayerCompetitor([this](UICompetitor& panel) {
            if (Competitor* competitor = PlayerCompetitor()) panel.Set(*competitor);
        });
    }
    _playerResources.SetCoinResourcePoints(StartCoin);
    ShowRound();
    if (services::Analytics* analytics = TheAnalytics()) analytics->LevelStarted(GlobalNumber());
    StartStep(OpeningStep());
}

void ArenaLevel::ShowRound() {
    if (UIHUD* hud = HUD()) hud->SetRound(Round(), MaxRound());
}

void ArenaLevel::StartStep(engine::Routine step) {
    // Only the newest routine is remembered, for End to stop. Nothing is lost by overwriting the
    // handle, since steps call this as their last act and Update calls it in states where the
    // previous step has run to its end.
    _stateRoutine = StartRoutine(std::move(step));
}

engine::Routine ArenaLevel::OpeningStep() {
    _state = StateType::Pending;
    co_yield engine::Routines::WaitForSeconds(OpeningSeconds);
    if (ShowIntroduction) co_yield engine::Routines::WaitForSeconds(IntroductionSeconds);
    if (UIHUD* hud = HUD()) hud->ShowTop();
    co_yield engine::Routines::WaitForSeconds(TopBarSeconds);
    if (Game::HasInstance()) Game::Instance()->SetInBattle(true);
    StartStep(RoundStep());
}

engine::Routine ArenaLevel::RoundStep() {
    _state = StateType::Pending;
    co_yield engine::Routines::WaitForSeconds(RoundStartSeconds);
    // No wait follows this line, so the wave is spawned and the cards are dealt in the same run of
    // the routine. A pause here would let Update see an empty enemy board in Battle and end the
    // round at once.
    _state = StateType::Battle;
    PlayerBoard* board = _playerBoard.Get();
    game::EnemyBoard* enemies = _enemyBoard.Get();
    const RoundOverrides* overrides = nullptr;
    TryGetCurrentRoundOverrides(overrides);
    if (overrides && board) board->CustomCardDrawInfo = overrides->PlayerCardDrawInfo;
    // Enemies already on the board are kept and fought as they are, without a new wave.
    if (enemies && enemies->EnemyCharacters().empty()) {
        if (overrides && overrides->EnemySpawnInfos)
            enemies->SpawnInfos = *overrides->EnemySpawnInfos;
        else
            SetEnemyBoardSpawnInfos();
        enemies->Spawn();
    }
    // Without an enemy the round is over: a deal would leave its cards on the table.
    if (board && enemies && !enemies->EnemyCharacters().empty()) board->DrawCards();
}

void ArenaLevel::Update() {
    PlayerBoard* board = _playerBoard.Get();
    if (_state == StateType::Battle) {
        if (!board) return;
        const bool cleared = !_enemyBoard || _enemyBoard->EnemyCharacters().empty();
        // A cleared board ends the round only once the player's board has stopped animating, while
        // lost health ends it at once.
        if ((!board->Animating() && cleared) || board->Health() <= 0) StartStep(RoundEndStep());
    } else if (_state == StateType::Shop) {
        UIPerkSelection* shop = GameUI::HasInstance() ? GameUI::Instance()->PerkSelection() : nullptr;
        if (!shop || !shop->IsShown()) StartStep(RoundStep());
    }
}

engine::Routine ArenaLevel::RoundEndStep() {
    // Leaving Battle stops Update from starting another round end during the waits below.
    _state = StateType::Pending;
    co_yield engine::Routines::WaitForSeconds(RoundEndSeconds);
    PlayerBoard* board = _playerBoard.Get();
    // Health is read after the wait, so a change during that second still counts. A missing board
    // is treated as a defeat.
    if (!board || board->Health() < 1) {
        co_yield engine::Routines::WaitForSeconds(DefeatSeconds);
        End(Outcome::Defeat);
        co_return;
    }
    // The round number is taken before the index moves on. With 3 rounds and index 1 it is 2, so
    // play continues with index 2; at index 2 it is 3 and the match is won.
    const int round = Round();
    const int maxRound = MaxRound();
    ++_currentRoundIndex;
    if (round < maxRound) {
        ShowRound();
        const RoundOverrides* overrides = nullptr;
        // Without overrides a shop follows every round but the last. With them, the flag of the
        // coming round decides, as the index has already advanced.
        if (!TryGetCurrentRoundOverrides(overrides) || overrides->IsPerkSelectionRound)
            StartStep(ShopStep());
        else
            StartStep(RoundStep());
        co_return;
    }
    End(Outcome::Victory);
}

engine::Routine ArenaLevel::ShopStep() {
    // The state stays Pending during the wait because Update, seeing Shop with the menu not yet
    // shown, would take it as closed and start the next round. If there is no shop menu, that same
    // check moves the match on.
    _state = StateType::Pending;
    co_yield engine::Routines::WaitForSeconds(ShopSeconds);
    _state = StateType::Shop;
    if (GameUI::HasInstance())
        if (UIPerkSelection* shop = GameUI::Instance()->PerkSelection()) shop->Show();
}

void ArenaLevel::SetEnemyBoardSpawnInfos() {
    game::EnemyBoard* board = _enemyBoard.Get();
    if (!board) return;
    // Cleared before the info is checked, so a level without one gets an empty wave rather than
    // the previous round's.
    board->SpawnInfos.clear();
    if (!_info) {
        engine::Debug::LogError("Level '" + sceneObject()->Name() +
                                "' has no wave description: the wave of round " + std::to_string(Round()) +
                                " is empty.");
        return;
    }
    board->SpawnInfos = GenerateWave(*_info, Round(), ScaleFactor());
}

std::vector<EnemyBoard::SpawnInfo> ArenaLevel::GenerateWave(const ArenaLevelInfo& info, int round,
                                                            float levelScale) {
    std::vector<const ArenaLevelInfo::Spawn*> candidates;
    for (const ArenaLevelInfo::Spawn& spawn : info.Spawns()) {
        const int x = spawn.MinMaxRound.x, y = spawn.MinMaxRound.y;
        // A bound of zero or less is open: a range of 3 to 0 admits round 3 and every later one.
        if ((x <= 0 || round >= x) && (y <= 0 || round <= y)) candidates.push_back(&spawn);
    }
    if (candidates.empty()) return {};
    const int count = GetEnemyCountForRound(round);
    const float roundScale = std::pow(RoundScaleCoefficient, float(round - 1));
    // Limits the number of different units in a wave: two in rounds 1 and 2, three in rounds 3 to
    // 5, and no limit from round 6, marked by -1.
    const int typeCap = round < 3 ? 2 : round < 6 ? 3 : -1;
    std::vector<const ArenaLevelInfo::Spawn*> picks;
    std::vector<const game::UnitData*> units;
    for (int i = 0; i < count; ++i) {
        std::vector<const ArenaLevelInfo::Spawn*> pool;
        // At the limit only candidates whose unit is already in the wave may be drawn, so further
        // picks repeat known units.
        if (typeCap >= 0 && int(units.size()) >= typeCap)
            for (const ArenaLevelInfo::Spawn* candidate : candidates)
                if (std::find(units.begin(), units.end(), candidate->UnitData.Get()) != units.end())
                    pool.push_back(candidate);
        if (pool.empty()) pool = candidates;
        const ArenaLevelInfo::Spawn* pick = pool[std::size_t(engine::Random::Range(0, int(pool.size())))];
        picks.push_back(pick);
        if (std::find(units.begin(), units.end(), pick->UnitData.Get()) == units.end())
            units.push_back(pick->UnitData.Get());
    }
    std::vector<game::EnemyBoard::SpawnInfo> entries;
    int neutral = 0;
    for (const ArenaLevelInfo::Spawn* pick : picks) {
        const int x = pick->MinMaxRound.x, y = pick->MinMaxRound.y;
        const int lo = x > 1 ? x : 1;
        const int hi = y > 0 ? y : DefaultMaxRound;
        // The chance of keeping the faction rises across the spawn's round range: for rounds 3 to
        // 7, round 5 gives (5 - 3) / (7 - 3) = 0.5. A range of one round would divide by zero and
        // gets 0 instead.
        const float chance = lo == hi ? 0.f : std::clamp(float(round - lo) / float(hi - lo), 0.f, 1.f);
        game::EnemyBoard::SpawnInfo entry;
        entry.UnitData = pick->UnitData;
        entry.Faction = engine::Random::Value() <= chance ? pick->Faction : UnitData::FactionType::Neutral;
        entry.ScaleFactor = levelScale * roundScale;
        if (entry.Faction == UnitData::FactionType::Neutral) ++neutral;
        entries.push_back(entry);
    }
    const int n = int(entries.size());
    // In a mixed wave faction units are made stronger and neutral ones weaker without changing the
    // average. With 1 neutral among 4 the mean weight is (0.75 + 3 * 1.25) / 4 = 1.125, so the
    // neutral factor is about 0.67 and the others about 1.11, which again average 1. A wave of one
    // kind needs no balancing.
    if (neutral > 0 && neutral < n) {
        const float f =
            1.f /
            ((NeutralEntryBalance * float(neutral) + FactionEntryBalance * float(n - neutral)) / float(n));
        for (auto& entry : entries)
            entry.ScaleFactor *= f * (entry.Faction == UnitData::FactionType::Neutral ? NeutralEntryBalance
                                                                                      : FactionEntryBalance);
    }
    return entries;
}

// The state is set first, so a second call returns at once and the gems are paid a single time.
// When a step itself calls this, its routine is the current one and is left to finish instead of
// being killed.
void ArenaLevel::End(Outcome outcome) {
    if (_state == StateType::End) return;
    _state = StateType::End;
    ClearScreenHooks();
    // A step still waiting would set Battle or Shop again, spawn or deal behind the result.
    if (_stateRoutine.IsValid() && engine::Routines::Current() != _stateRoutine) _stateRoutine.Kill();
    GameUI* ui = GameUI::HasInstance() ? GameUI::Instance() : nullptr;
    if (ui) ui->HideAllMenus();
    // Defeat and abort count only the rounds before the present one: stopping in round 4 of 8
    // gives 3 / 8 = 0.375.
    const float completion = outcome == Outcome::Victory ? 1.f : float(Round() - 1) / float(MaxRound());
    const int gems = GetRewardedGems(completion, GlobalNumber());
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    // Only a win at or beyond the furthest level reached moves progress, so replaying an earlier
    // level cannot lower it.
    if (player && completion >= 1 && GlobalNumber() >= player->GameLevelNumberReached())
        player->SetGameLevelNumberReached(GlobalNumber() + 1);
    services::Analytics* analytics = TheAnalytics();
    const std::string context = "GameLevel_" + std::to_string(GlobalNumber());
    // Declared outside the condition so that the resource context is still held when the gems are
    // added below.
    std::optional<services::Analytics::ResourceContextSetter::Scope> scope;
    if (analytics)
        scope.emplace(analytics->SetResourceContext(context, services::ResourceContextType::LevelEnd, false));
    if (player) player->SetGemCurrency(player->GemCurrency() + gems);
    if (ui)
        if (UIMeta* meta = ui->Meta()) meta->SetBufferRewardedGems(gems);
    _result = Result{completion, outcome, gems, _playerBoard ? _playerBoard->MaxDamage() : 0};
    if (ui)
        if (UIArenaLevelEnd* end = ui->ArenaLevelEnd()) end->Show(*_result);
    if (analytics) {
        if (completion >= 1)
            analytics->LevelCompleted(1);
        else
            analytics->LevelFailed(completion);
    }
}

void ArenaLevel::ClearScreenHooks() {
    // The hooks are shared by all levels. If another level has become current they may already be
    // its own, and a late OnDestroy of this one must not remove them.
    if (GameLevel::Current() && GameLevel::Current() != this) return;
    UISurrender::SetAbortMatch({});
    UIArenaLevelStart::SetFillPlayerCompetitor({});
}

void ArenaLevel::OnDestroy() {
    ClearScreenHooks();
    // Pooled objects under this level are given back before the base teardown, and those already
    // returned are skipped so that none is unspawned twice.
    if (GameUI::HasInstance())
        for (auto* poolable : sceneObject()->GetComponentsInChildren<orvane::PoolableBehaviour>(false))
            if (!poolable->IsUnspawned()) poolable->Unspawn();
    GameLevelOf<ArenaLevel>::OnDestroy();
}

} // namespace game
