/*
 * Plays whole arena matches without a person, through simulated touches on cards and buttons. Tick
 * is meant to be called once per frame and moves through a loop of phases: wait for a level, play
 * it, leave the result screen, wait for the hub, tap for the next match. While playing, each tick
 * does one thing: continue a swipe, wait, surrender, shop or start a turn. Script tokens are used
 * strictly in order, and fallback rules decide whenever the next token does not fit the situation.
 * The phases share one frame countdown, so whoever taps sets it anew.
 */
#include "game/GameLevel/MatchDriver.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/BattleCardInteraction.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelectionItem.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UISwipeCards.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace game {

namespace {

using Level = GameLevelOf<ArenaLevel>;

// Swipes and taps all use this one finger, so a swipe has to be released or cancelled before a
// button is tapped.
constexpr int FingerId = 0;
// Frames left to the board after a release before the next swipe.
constexpr int SettleFrames = 2;
// Frames a tap on the result or the hub gets to take effect before it is tried again.
constexpr int RetapFrames = 120;
// Frames the shop gets to take a tap (its hiding takes about a second).
constexpr int ShopFrames = 90;
// A match still running after this many frames (30 simulated minutes at 60 a second) is stuck.
constexpr long MaxMatchFrames = 60L * 60 * 30;

const char* OutcomeName(ArenaLevel::Outcome outcome) {
    switch (outcome) {
    case ArenaLevel::Outcome::Victory:
        return "Victory";
    case ArenaLevel::Outcome::Defeat:
        return "Defeat";
    case ArenaLevel::Outcome::Abort:
        return "Abort";
    }
    return "";
}

GameUI* UI() {
    return GameUI::HasInstance() ? GameUI::Instance() : nullptr;
}

constexpr const char* ResultTapPath = "GameUI/ArenaLevelEnd/Panel/Tap";
constexpr const char* BattleButtonPath = "GameUI/Meta/Content/Panels/Battle/BattleButton";

// Whether the button at `path` is on screen, not under the black fade, and takes a tap.
bool IsLive(const char* path) {
    GameUI* ui = UI();
    if (!ui || ui->FadeScreenCount() > 0 || ui->FadeScreenColor().a > 0.f) return false;
    engine::SceneObject* object = engine::UIDriver::Find(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

} // namespace

// Splits the text on whitespace and throws on the first word it does not know. "R buy 2 close"
// gives three tokens, the Buy one carrying index 2.
std::vector<MatchDriver::Token> MatchDriver::ParseScript(std::string_view text) {
    std::vector<Token> tokens;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        if (word == "R") {
            tokens.push_back({Action::Right});
        } else if (word == "L") {
            tokens.push_back({Action::Left});
        } else if (word == "close") {
            tokens.push_back({Action::Close});
        } else if (word == "surrender") {
            tokens.push_back({Action::Surrender});
        } else if (word == "buy") {
            std::string indexText;
            int index = -1;
            const bool read = bool(in >> indexText);
            const char* end = indexText.data() + indexText.size();
            auto [p, ec] = std::from_chars(indexText.data(), end, index);
            // The whole word must be a number: "2x" stops short of the end, "-1" parses but is
            // negative, and a script ending in "buy" has nothing to read.
            if (!read || ec != std::errc() || p != end || index < 0)
                throw engine::ArgumentException("script token 'buy' needs an offer index, not '" + indexText +
                                                "'");
            tokens.push_back({Action::Buy, index});
        } else {
            throw engine::ArgumentException("unknown script token '" + word + "'");
        }
    }
    return tokens;
}

MatchDriver::MatchDriver(int matches, std::vector<Token> script)
    : _matches(matches), _script(std::move(script)) {}

// Goes straight into a level without tapping the hub's battle button, hiding the hub first if it
// is up.
void MatchDriver::EnterDueLevel() {
    if (UIMeta* meta = UI() ? UI()->Meta() : nullptr; meta && meta->IsShown()) meta->Hide();
    Game::Instance()->LoadDefaultLevel();
}

std::optional<engine::Vector2> MatchDriver::DragAreaPoint(float nx) {
    UIHUD* hud = UI() ? UI()->HUD() : nullptr;
    UISwipeCards* panel = hud ? hud->SwipeCards() : nullptr;
    engine::RectTransform* area = panel ? panel->DragAreaRectTransform() : nullptr;
    if (!area) return std::nullopt;
    const engine::Rect rect = area->rect();
    return engine::Vector2(area->Position().x + nx * rect.width * 0.5f, rect.height * 0.5f);
}

std::optional<engine::Vector2> MatchDriver::CardScreenPoint(const BattleCard* card) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !card) return std::nullopt;
    const engine::Vector3 p = camera->WorldToScreenPoint(card->transform()->Position());
    return engine::Vector2(p.x, p.y);
}

const MatchDriver::Token* MatchDriver::NextToken() const {
    return _next < _script.size() ? &_script[_next] : nullptr;
}

// A line reads match number, round, move: "2 5 close" is a shop closed in round 5 of the second
// match. The match number is the count of finished matches plus one, so it moves on when a summary
// is stored.
void MatchDriver::Log(ArenaLevel* level, const std::string& what) {
    _moves.push_back(std::to_string(_summaries.size() + 1) + " " + std::to_string(level->Round()) + " " +
                     what);
}

void MatchDriver::Tick() {
    if (Done()) return;
    // Null while no level is current; throws when the current level is not an arena level.
    ArenaLevel* level = Level::Current();
    switch (_phase) {
    case Phase::WaitLevel:
        // An ended match can still be the current level for a while, so the End state does not
        // count as a new one.
        if (level && level->State() != ArenaLevel::StateType::End) {
            _frames = 0;
            _waitFrames = 0;
            _phase = Phase::Playing;
            return;
        }
        // A tap that landed on nothing (the hub still fading in) is tried again.
        if (!_summaries.empty() && --_waitFrames <= 0) _phase = Phase::WaitHub;
        return;
    case Phase::Playing:
        if (!level) return;
        ++_frames;
        // Both conditions are needed: the summary below reads the result, which is an empty
        // optional until the match has ended.
        if (level->State() == ArenaLevel::StateType::End && level->LastResult()) {
            // The match can end in mid-swipe; without the cancel the finger would stay down when
            // the result screen is tapped.
            if (_swipe) engine::Input::TouchCancel(FingerId);
            _swipe.reset();
            const ArenaLevel::Result& result = *level->LastResult();
            Summary summary;
            summary.level = level->sceneObject()->Name();
            summary.outcome = OutcomeName(result.Outcome);
            summary.round = level->Round();
            summary.completion = result.Completion;
            summary.gems = result.RewardedGems;
            summary.reachedLevel = Game::Instance()->Player()->GameLevelNumberReached();
            summary.maxDamage = result.MaxDamage;
            summary.frames = _frames;
            _summaries.push_back(summary);
            // Lets the first tick of the next phase tap at once, since the countdown left over
            // from play no longer matters.
            _waitFrames = 0;
            _phase = Phase::Leaving;
            if (OnMatchEnd) OnMatchEnd(summary);
            return;
        }
        // Checked after the end test, so a match that ends on its own is never cut off. The abort
        // is then picked up by that test on a later tick and summarised like any other match.
        if (_frames > MaxMatchFrames) {
            Log(level, "stuck: surrender");
            level->End(ArenaLevel::Outcome::Abort);
            return;
        }
        Play(level);
        return;
    case Phase::Leaving:
        // The level is gone, so the result tap has worked and the hub is next.
        if (!level) {
            _phase = Phase::WaitHub;
            return;
        }
        // The countdown comes first in the condition and so runs on every tick, even while the
        // screen is not ready. After a tap it takes 120 ticks to reach zero and allow another.
        if (UIArenaLevelEnd* end = UI() ? UI()->ArenaLevelEnd() : nullptr;
            --_waitFrames <= 0 && end && end->IsShown() && IsLive(ResultTapPath)) {
            engine::UIDriver::Tap(ResultTapPath, FingerId);
            _waitFrames = RetapFrames;
        }
        return;
    case Phase::WaitHub:
        // Content can be hidden while the hub itself counts as shown, so both are checked before
        // the button.
        if (UIMeta* meta = UI() ? UI()->Meta() : nullptr;
            meta && meta->IsShown() && !meta->IsContentHidden() && IsLive(BattleButtonPath)) {
            engine::UIDriver::Tap(BattleButtonPath, FingerId);
            _waitFrames = RetapFrames;
            _phase = Phase::WaitLevel;
        }
        return;
    }
}

void MatchDriver::Play(ArenaLevel* level) {
    // A swipe under way comes before everything else, including a scripted surrender, so the touch
    // is always brought to its release.
    if (_swipe) {
        StepSwipe();
        return;
    }
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    // Tested ahead of the shop and turn choice, so a surrender works in either, but only once it
    // is the next token.
    if (const Token* token = NextToken(); token && token->action == Action::Surrender) {
        ++_next;
        Log(level, "surrender");
        level->End(ArenaLevel::Outcome::Abort);
        return;
    }
    UIPerkSelection* shop = UI() ? UI()->PerkSelection() : nullptr;
    if (shop && shop->IsShown())
        PlayShop(level);
    else if (level->State() == ArenaLevel::StateType::Battle)
        PlayTurn(level);
}

// The shop is played by taps on its buttons, like a finger would: a scripted `buy i`, else the
// cheapest offer the coins cover (the first of equal prices), then Close. After each tap the
// bot waits for the shop to take it (a close only counts once the shop has hidden).
void MatchDriver::PlayShop(ArenaLevel* level) {
    // Play has just checked that the UI and the shop exist, hence no null test here.
    UIPerkSelection* shop = UI()->PerkSelection();
    const auto& items = shop->Items();
    auto affordable = [&](std::size_t i) {
        UIPerkSelectionItem* item = i < items.size() ? items[i].Get() : nullptr;
        return item && item->Perk() && item->BuyButton() && item->BuyButton()->interactable();
    };
    auto buy = [&](std::size_t i) {
        Log(level, "buy " + std::to_string(i));
        engine::UIDriver::Tap("GameUI/PerkSelection/Panel/Offer" + std::to_string(i) + "/Buy", FingerId);
        _waitFrames = ShopFrames;
    };
    const Token* token = NextToken();
    // The token is used up even when the offer is refused, so a bad index is logged once and the
    // script moves on at the next tick.
    if (token && token->action == Action::Buy) {
        ++_next;
        const auto index = std::size_t(token->index);
        if (affordable(index))
            buy(index);
        else
            Log(level, "buy " + std::to_string(token->index) +
                           " refused: " + (index < items.size() ? "not affordable" : "no such offer"));
        return;
    }
    // A Close token skips the automatic purchase. With R, L or no token the bot buys one offer per
    // visit to this code and comes back after the wait, until nothing is affordable.
    if (!token || token->action != Action::Close) {
        std::optional<std::size_t> cheapest;
        // The strict comparison keeps the earlier of equal prices: costs 3, 2, 2 pick index 1.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (affordable(i) && (!cheapest || items[i]->Cost() < items[*cheapest]->Cost())) cheapest = i;
        if (cheapest) {
            buy(*cheapest);
            return;
        }
    }
    // Only a Close token is used up here; an R or L stays in place for the next turn.
    if (token && token->action == Action::Close) ++_next;
    Log(level, "close");
    engine::UIDriver::Tap("GameUI/PerkSelection/Panel/Close", FingerId);
    _waitFrames = ShopFrames;
}

void MatchDriver::PlayTurn(ArenaLevel* level) {
    PlayerBoard* board = level->GetPlayerBoard();
    BattleCard* card = board ? board->CurrentCard() : nullptr;
    // A swipe starts only on a settled board with a card that takes input and no drag in progress;
    // otherwise the turn is tried again next tick.
    if (!card || board->Animating() || !card->Interactable() || BattleCardInteraction::CurrentDrag()) return;
    // The default is to take cards to the right until the hand is full: with a capacity of 3, the
    // fourth card goes left.
    bool hand = board->SelectedCards().size() < std::size_t(board->HandCapacity());
    const Token* token = NextToken();
    // A pick forced by the board wins over the script and leaves the token for a later card. Buy
    // and Close tokens also stay, and the default applies.
    if (auto forced = board->ForcedPickHand()) {
        hand = *forced;
    } else if (token && (token->action == Action::Right || token->action == Action::Left)) {
        hand = token->action == Action::Right;
        ++_next;
    }
    const auto from = CardScreenPoint(card);
    const auto to = DragAreaPoint(hand ? 0.75f : -0.75f);
    if (!from || !to) return;
    Log(level, std::string(hand ? "R " : "L ") + card->ToString());
    _swipe = Swipe{*from, *to, 0};
    // Puts the finger down in this same tick; Play carries the swipe on from the next one.
    StepSwipe();
}

// Performs one touch step per call: down at frame 0, moves for frames 1 to SwipeFrames, then the
// release, SwipeFrames + 2 calls in all.
void MatchDriver::StepSwipe() {
    Swipe& swipe = *_swipe;
    if (swipe.frame == 0) {
        engine::Input::TouchDown(FingerId, swipe.from);
    } else if (swipe.frame <= SwipeFrames) {
        // Reaches exactly 1 on the last move, so the finger is at the target one call before it
        // lifts.
        const float t = float(swipe.frame) / float(SwipeFrames);
        engine::Input::TouchMove(FingerId, swipe.from + (swipe.to - swipe.from) * t);
    } else {
        engine::Input::TouchUp(FingerId);
        // Ends the swipe, which also invalidates the reference above, so nothing may read it after
        // this.
        _swipe.reset();
        _waitFrames = SettleFrames;
        return;
    }
    ++swipe.frame;
}

} // namespace game
