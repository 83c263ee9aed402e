/*
 * Offers one extra slot at a time, picking discard or hand from the board's capacities and pricing
 * it by how full that pile already is. Refresh makes the choice and stores it in which container
 * is active and in _cost; OnClick acts on that stored offer instead of choosing again. A purchase
 * therefore depends on the last Refresh matching the board.
 */
#include "game/UI/ScreenSpace/UIBuySlot.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Label.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"

namespace game {

ENGINE_REGISTER_TYPE(UIBuySlot)
ENGINE_REGISTER_METHOD(UIBuySlot, OnClick)

void UIBuySlot::DeclareFields(engine::FieldSet<UIBuySlot>& fields) {
    fields.Add("_discardContainer", &UIBuySlot::_discardContainer)
        .Required()
        .Add("_handContainer", &UIBuySlot::_handContainer)
        .Required()
        .Add("_costText", &UIBuySlot::_costText)
        .Required()
        .Add("_buttonPlus", &UIBuySlot::_buttonPlus)
        .Required();
}

// Buying from 3 and 3 goes discard for 15, hand for 25, discard for 30, then hand for 50, which
// leaves both at 5.
int UIBuySlot::CostFor(bool isDiscard, int capacity) {
    if (isDiscard) return capacity < DearCapacity ? 15 : 30;
    return capacity < DearCapacity ? 25 : 50;
}

bool UIBuySlot::IsDiscard() const {
    return _discardContainer->ActiveSelf();
}

void UIBuySlot::SetCost(int value) {
    _cost = value;
    _costText->SetText(std::to_string(value) + "<sprite index=0>");
}

void UIBuySlot::Refresh() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    PlayerBoard* board = level ? level->GetPlayerBoard() : nullptr;
    if (!board) return;
    const int hand = board->HandCapacity(), discard = board->DiscardCapacity();
    if (hand >= FullCapacity && discard >= FullCapacity) {
        sceneObject()->SetActive(false);
        return;
    }
    // The smaller capacity is chosen, and a tie goes to discard. As the check above ruled out both
    // being full, the chosen one is below FullCapacity.
    const bool isDiscard = discard <= hand;
    _discardContainer->SetActive(isDiscard);
    _handContainer->SetActive(!isDiscard);
    SetCost(CostFor(isDiscard, isDiscard ? discard : hand));
    // Has to follow SetCost, because it compares the coins with the new _cost.
    _buttonPlus->SetInteractable(level->GetPlayerResources().CoinResourcePoints() >= _cost);
    sceneObject()->SetActive(true);
}

void UIBuySlot::OnClick() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    PlayerBoard* board = level ? level->GetPlayerBoard() : nullptr;
    if (!board) return;
    PlayerResources& resources = level->GetPlayerResources();
    if (resources.CoinResourcePoints() < _cost) return;
    // The capacity is raised before the coins are paid: the refresh that payment sets off must
    // already see it, and it may switch the containers IsDiscard reads.
    if (IsDiscard())
        board->SetDiscardCapacity(board->DiscardCapacity() + 1);
    else
        board->SetHandCapacity(board->HandCapacity() + 1);
    // The coin change refreshes this slot with the new capacities.
    resources.SetCoinResourcePoints(resources.CoinResourcePoints() - _cost);
    board->SetMoveLeft(board->MoveLeft() + 1);
}

} // namespace game
