/*
 * Runs a match guide as a coroutine: Script waits for the battle, forces a first batch of card
 * sides, points a hand at the buy button, then forces a second batch. ForcePicks starts one
 * ForcePick at a time and waits for it to finish. The flags _dragShown and _tapShown record which
 * hands are showing, so OnDisable can stop the routines and then take down what they left.
 */
#include "game/GameLevel/Training01.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/UIBuySlot.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"

namespace game {

ENGINE_REGISTER_TYPE(Training01)

void Training01::DeclareFields(engine::FieldSet<Training01>&) {}

namespace {

// The forced sides in order, true the discard pile: the first round's deal, then the second's.
constexpr bool FirstPicks[] = {false, true, false};
constexpr bool SecondPicks[] = {true, false, false, false, true, true};

GameUI* UI() {
    return GameUI::HasInstance() ? GameUI::Instance() : nullptr;
}

// Parts of the UI that are absent are skipped. The end screen gets the opposite flag: shown false
// passes true to SetTraining01.
void ShowMatchButtons(bool shown) {
    GameUI* ui = UI();
    if (!ui) return;
    if (UIHUD* hud = ui->HUD()) {
        if (engine::Button* surrender = hud->SurrenderButton()) surrender->sceneObject()->SetActive(shown);
        if (ButtonPlus* deck = hud->DeckButton()) deck->sceneObject()->SetActive(shown);
    }
    if (UIArenaLevelEnd* end = ui->ArenaLevelEnd()) end->SetTraining01(!shown);
}

// A level that is gone counts as over, so loops testing this stop instead of waiting without a
// match.
bool IsOver(const ArenaLevel* level) {
    return !level || level->State() == ArenaLevel::StateType::End;
}

} // namespace

void Training01::OnEnable() {
    ShowMatchButtons(false);
}

void Training01::Start() {
    _script = StartRoutine(Script());
}

void Training01::OnDisable() {
    // A match left mid-guide (a defeat, a debug win) leaves no hand looping or waiting on the HUD,
    // nor the buy slot's listener.
    StopRoutine(_pick);
    StopRoutine(_script);
    // A routine stopped halfway never reaches its own call to Stop, so the hands are taken down
    // here, once both routines have ended.
    StopHands();
    if (GameUI::HasInstance()) ShowMatchButtons(true);
}

void Training01::StopHands() {
    GameUI* ui = UI();
    if (_dragShown)
        if (UITutorialHandWorldSpace* hand = ui ? ui->TutorialHandWorldSpace() : nullptr) hand->Stop();
    if (_tapShown)
        if (UITutorialHandScreenSpace* hand = ui ? ui->TutorialHandScreenSpace() : nullptr) hand->Stop();
    _dragShown = _tapShown = false;
}

engine::Routine Training01::Script() {
    engine::Ref<ArenaLevel> level(GameLevelOf<ArenaLevel>::Current());
    auto inBattle = [&level] { return level && level->State() == ArenaLevel::StateType::Battle; };
    while (!inBattle()) {
        if (IsOver(level.Get())) co_return;
        co_yield engine::Routines::NextFrame();
    }
    // false, true, false asks for the hand, the discard pile, the hand. The span only points at
    // its array, which must outlive the suspended coroutine; these arrays last for the whole
    // program.
    co_yield ForcePicks(FirstPicks);

    co_yield engine::Routines::WaitForSeconds(BuySlotDelay);
    while (level && level->GetPlayerBoard() && level->GetPlayerBoard()->Animating())
        co_yield engine::Routines::NextFrame();
    // The state may have left Battle meanwhile, so it is awaited again. A match that ended during
    // the first batch stops here too, because End is not Battle and IsOver is true.
    while (!inBattle()) {
        if (IsOver(level.Get())) co_return;
        co_yield engine::Routines::NextFrame();
    }

    GameUI* ui = UI();
    UITutorialHandScreenSpace* tapHand = ui ? ui->TutorialHandScreenSpace() : nullptr;
    UIHUD* hud = ui ? ui->HUD() : nullptr;
    UIBuySlot* buySlot = hud ? hud->BuySlot() : nullptr;
    ButtonPlus* buyButton = buySlot ? buySlot->GetButtonPlus() : nullptr;
    if (tapHand && buyButton) {
        const engine::RoutineHandle tap = tapHand->ShowTapButton(buyButton->Button(), 1);
        _tapShown = true;
        while (tap.IsRunning() && !IsOver(level.Get()))
            co_yield engine::Routines::NextFrame();
        StopHands();
    }

    co_yield ForcePicks(SecondPicks);
}

engine::Routine Training01::ForcePicks(std::span<const bool> discards) {
    for (const bool isDiscard : discards) {
        const engine::RoutineHandle pick = ForcePickCurrentCard(isDiscard);
        co_yield engine::Routines::WaitUntilDone(pick);
        ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
        if (IsOver(level)) co_return;
    }
}

engine::RoutineHandle Training01::ForcePickCurrentCard(bool isDiscard) {
    _pick = StartRoutine(ForcePick(isDiscard));
    return _pick;
}

engine::Routine Training01::ForcePick(bool isDiscard) {
    engine::Ref<ArenaLevel> level(GameLevelOf<ArenaLevel>::Current());
    engine::Ref<PlayerBoard> board(level ? level->GetPlayerBoard() : nullptr);
    if (!board) co_return;
    board->ForcePickCurrentCard(isDiscard);
    const engine::Ref<BattleCard> card(board->CurrentCard());
    // True once the board's current card differs from the one captured above; a vanished board or
    // a finished match also counts, so neither leaves the routine waiting.
    auto placed = [&] { return !board || board->CurrentCard() != card.Get() || IsOver(level.Get()); };
    float timeLeft = HandDelay;
    co_yield engine::Routines::NextFrame();
    while (true) {
        timeLeft -= engine::Time::DeltaTime();
        // Tested before the timer, so a card placed in the very frame the delay runs out brings up
        // no hand. With HandDelay 1 and frames of 0.25, the fourth pass brings timeLeft to 0 and
        // leaves the loop.
        if (placed()) co_return;
        if (timeLeft <= 0.f) break;
        co_yield engine::Routines::NextFrame();
    }

    GameUI* ui = UI();
    const engine::Ref<UITutorialHandWorldSpace> hand(ui ? ui->TutorialHandWorldSpace() : nullptr);
    if (hand) {
        // placed() was false just now and nothing has yielded since, so board is not null here.
        engine::Transform* end = isDiscard ? board->DiscardedCardTransform() : board->SelectedCardTransform();
        hand->PlayDragAndDrop(board->DeckTransform(), end, -1, HandSpeedScale);
        _dragShown = true;
    }
    while (!placed())
        co_yield engine::Routines::NextFrame();
    if (_dragShown && hand) {
        hand->Stop();
        _dragShown = false;
    }
}

} // namespace game
