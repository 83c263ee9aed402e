/*
 * Fills a row of cards with the player's equipped units, one frame after each time it is enabled.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaBattlePreviewDeck.h"

#include "engine/routines/Routines.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/UIUnitCard.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(UIMetaBattlePreviewDeck)

void UIMetaBattlePreviewDeck::DeclareFields(engine::FieldSet<UIMetaBattlePreviewDeck>& fields) {
    fields.Add("_cards", &UIMetaBattlePreviewDeck::_cards);
}

void UIMetaBattlePreviewDeck::OnEnable() {
    StartRoutine(RefreshRoutine());
}

engine::Routine UIMetaBattlePreviewDeck::RefreshRoutine() {
    co_yield engine::Routines::NextFrame();
    // Looked up after the wait, so a player that appears during that frame is still found.
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    if (!player) co_return;
    UnitDeck& deck = player->UnitDeck();
    auto& equipped = deck.EquippedUnits();
    // The shorter list sets the limit: with 5 units and 4 cards the fifth unit isn't shown, and
    // with 3 units the fourth card is left as it was.
    const int count = std::min(equipped.Count(), int(_cards.size()));
    for (int i = 0; i < count; ++i)
        if (UIUnitCard* card = _cards[std::size_t(i)].Get())
            card->SetMetaCard(deck.GetMetaCard(equipped.At(i)));
}

} // namespace game
