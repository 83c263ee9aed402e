#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/Battle/CustomCardDrawInfo.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerResources.h"
#include "game/GameLevel/ArenaLevelInfo.h"
#include "game/GameLevel/GameLevelOf.h"

#include <optional>
#include <vector>

namespace game {

class Competitor;
class PlayerBoard;

// The match: the level component at the root of every arena level template, training included.
// It drives the rounds through timed steps (each passing through Pending), spawns a wave when a
// round starts on an empty board, opens the perk shop between rounds and ends the match once,
// with its completion, gems, progress and reports.
class ArenaLevel : public GameLevelOf<ArenaLevel> {
    ENGINE_OBJECT(ArenaLevel, GameLevelOf<ArenaLevel>)
public:
    static constexpr float ScaleCoefficient = 1.1f;
    static constexpr int DefaultMaxRound = 8;

    enum class StateType { Start = 0, Battle = 1, Shop = 2, End = 3, Pending = 4 };
    enum class Outcome { Victory = 0, Defeat = 1, Abort = 2 };
    struct Result {
        float Completion = 0;
        ArenaLevel::Outcome Outcome = ArenaLevel::Outcome::Victory;
        int RewardedGems = 0;
        int MaxDamage = 0;
    };
    struct RoundOverrides {
        bool IsPerkSelectionRound = true;
        std::optional<int> MoveLeft;
        std::optional<CustomCardDrawInfo> PlayerCardDrawInfo;
        std::optional<std::vector<EnemyBoard::SpawnInfo>> EnemySpawnInfos;

        static void DeclareFields(engine::FieldSet<RoundOverrides>& fields);
    };

    ArenaLevel() = default;
    static void DeclareFields(engine::FieldSet<ArenaLevel>& fields);

    // Clears the live profile's in-battle flag when it is set (a match left unfinished).
    static void CheckWasInBattle();
    // 1.1^(n - 1) x (1 + 0.2 x floor(max(n - 1, 0) / (4 x chapters))); no chapters count no pass.
    static float ComputeScaleFactor(int globalNumber, int chapterCount);
    static int GetEnemyCountForRound(int round);
    // completion x the level's full reward, rounded half to even.
    static int GetRewardedGems(float completion, int globalNumber);

    StateType State() const { return _state; }
    int Round() const;
    int MaxRound() const;
    int CurrentRoundIndex() const { return _currentRoundIndex; }
    float ScaleFactor();
    int GlobalNumber() const;
    Competitor* PlayerCompetitor() const { return _playerCompetitor.Get(); }
    PlayerBoard* GetPlayerBoard() const { return _playerBoard.Get(); }
    game::EnemyBoard* GetEnemyBoard() const { return _enemyBoard.Get(); }
    PlayerResources& GetPlayerResources() { return _playerResources; }
    const ArenaLevelInfo* Info() const { return _info ? &*_info : nullptr; }
    // Sets the info only when none is set yet.
    void SetInfo(const ArenaLevelInfo& info);
    bool TryGetCurrentRoundOverrides(const RoundOverrides*& overrides) const;
    // The outcome's result once the match has ended.
    const std::optional<Result>& LastResult() const { return _result; }

    // A wave for `round` from the info's candidates: its size, picks (at most 2 unit types
    // before round 3, 3 before round 6), factions and balanced strength factors.
    static std::vector<EnemyBoard::SpawnInfo> GenerateWave(const ArenaLevelInfo& info, int round,
                                                           float levelScale);
    // Fills the enemy board's spawn list with a generated wave for the current round.
    void SetEnemyBoardSpawnInfos();
    // Ends the match once: stops the pending step, then result, rewards and reports.
    void End(Outcome outcome);

    bool ShowIntroduction = false;
    int StartCoin = 0;
    std::optional<ArenaLevelInfo> CustomInfo;
    std::optional<std::vector<RoundOverrides>> RoundsOverrides;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartStep(engine::Routine step);
    engine::Routine OpeningStep();
    engine::Routine RoundStep();
    engine::Routine RoundEndStep();
    engine::Routine ShopStep();
    void ShowRound();
    // The surrender dialog and the match-start screen reach this match while it runs.
    void ClearScreenHooks();

    engine::Ref<Competitor> _playerCompetitor;
    engine::Ref<PlayerBoard> _playerBoard;
    engine::Ref<game::EnemyBoard> _enemyBoard;
    float _scaleFactor = -1.f;
    int _currentRoundIndex = 0;
    engine::RoutineHandle _stateRoutine;
    StateType _state = StateType::Start;
    PlayerResources _playerResources;
    std::optional<ArenaLevelInfo> _info;
    std::optional<Result> _result;
};

} // namespace game
