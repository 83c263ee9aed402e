#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ArenaLevel;
class BattleCard;

// Plays whole matches the way a player would, for tests, the host and the benchmark: each
// current card is swiped through injected touches into the hand or onto the discard pile, the
// perk shop is worked and closed, the result's continue is tapped once it is live, and every
// match after the first is entered by a tap on the hub's battle button. A script may decide
// moves; the bot decides the rest. It draws nothing from the engine's generator, so a run with
// the same seed and content repeats exactly.
//
// Call Tick once before every engine frame.
class MatchDriver {
public:
    enum class Action { Right, Left, Buy, Close, Surrender };
    struct Token {
        Action action = Action::Right;
        int index = 0; // the offer of a Buy
    };
    struct Summary {
        std::string level;
        std::string outcome; // "Victory", "Defeat" or "Abort"
        int round = 0;
        float completion = 0;
        int gems = 0;
        int reachedLevel = 0;
        int maxDamage = 0;
        long frames = 0;
    };

    // Frames a swipe's move takes; the touch then lifts in the next one.
    static constexpr int SwipeFrames = 4;

    // One token per action, separated by blanks or new lines: R, L, "buy I", close, surrender.
    // ArgumentException naming an unknown or incomplete token.
    static std::vector<Token> ParseScript(std::string_view text);

    explicit MatchDriver(int matches = 1, std::vector<Token> script = {});

    void Tick();
    bool Done() const { return int(_summaries.size()) >= _matches; }
    const std::vector<Summary>& Summaries() const { return _summaries; }
    // One line per move, in order: "<match> <round> <what>".
    const std::vector<std::string>& Moves() const { return _moves; }
    // Told as each match ends.
    std::function<void(const Summary&)> OnMatchEnd;

    // Leaves the hub for the player's due level at once, without the battle button's wait.
    static void EnterDueLevel();
    // The drag area's screen point at nx (its half widths from its centre), halfway up it.
    static std::optional<engine::Vector2> DragAreaPoint(float nx);
    // Where a card's centre is on the screen, through the main camera.
    static std::optional<engine::Vector2> CardScreenPoint(const BattleCard* card);

private:
    enum class Phase { WaitLevel, Playing, Leaving, WaitHub };
    struct Swipe {
        engine::Vector2 from;
        engine::Vector2 to;
        int frame = 0;
    };

    void Play(ArenaLevel* level);
    void PlayShop(ArenaLevel* level);
    void PlayTurn(ArenaLevel* level);
    void StepSwipe();
    const Token* NextToken() const;
    void Log(ArenaLevel* level, const std::string& what);

    int _matches;
    std::vector<Token> _script;
    std::size_t _next = 0;
    Phase _phase = Phase::WaitLevel;
    long _frames = 0;
    int _waitFrames = 0;
    std::optional<Swipe> _swipe;
    std::vector<Summary> _summaries;
    std::vector<std::string> _moves;
};

} // namespace game
