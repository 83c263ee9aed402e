/*
 * Keeps a match's coin balance and owned perks, and passes balance changes on to the UI that
 * exists at that moment. Both coin paths store the new balance before notifying anything, so a
 * widget that reads it back while refreshing gets the current value. Drawing only offers
 * candidates; a perk becomes owned through TryAddPerk.
 */
#include "game/Battle/PlayerResources.h"

#include "engine/core/Exceptions.h"
#include "game/Battle/IPerk.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "orvane/Extenders/ListExtender.h"

#include <algorithm>

namespace game {

namespace {

// Does nothing when no arena level is current or it has no board, so coins can change outside a
// battle.
void RefreshBoardUI() {
    if (ArenaLevel* level = GameLevelOf<ArenaLevel>::Current())
        if (PlayerBoard* board = level->GetPlayerBoard()) board->RefreshUI();
}

} // namespace

void PlayerResources::SetCoinResourcePoints(int value) {
    _coinResourcePoints = value;
    if (GameUI::HasInstance()) {
        GameUI* ui = GameUI::Instance();
        if (UIHUD* hud = ui->HUD()) hud->SetCoinValue(value, true);
        if (UIPerkSelection* shop = ui->PerkSelection()) shop->Refresh();
    }
    RefreshBoardUI();
}

bool PlayerResources::TryAddPerk(IPerk* perk) {
    // Applying comes before storing, so a null or refusing perk leaves the list unchanged.
    if (!perk || !perk->TryApply()) return false;
    _perks.push_back(perk);
    return true;
}

std::vector<IPerk*> PlayerResources::DrawPerks() const {
    if (!GameResources::HasInstance()) return {};
    std::vector<IPerk*> perks = GameResources::Instance()->Perks();
    std::vector<IPerk*> drawn;
    auto weight = [this](IPerk* const& perk) -> float {
        const bool owned = std::find(_perks.begin(), _perks.end(), perk) != _perks.end();
        return perk->CanStack() || !owned ? perk->GetDrawWeight() : 0.f;
    };
    for (IPerk* perk : orvane::ListExtender::GetRandom(perks, DrawnPerkCount, weight)) {
        perk->OnDrawn();
        drawn.push_back(perk);
    }
    return drawn;
}

void PlayerResources::SpawnCollectResourcePoints(ResourcePointType resourcePointType, engine::Vector2,
                                                 int count, float, float) {
    if (resourcePointType != ResourcePointType::Coin)
        throw engine::ArgumentOutOfRangeException("resourcePointType");
    // Bypasses SetCoinResourcePoints, which would set the counter at once. With 10 coins and a
    // count of 5, the balance is 15 immediately, while the HUD receives just the 5.
    _coinResourcePoints += count;
    if (GameUI::HasInstance())
        if (UIHUD* hud = GameUI::Instance()->HUD()) hud->CollectCoins(count);
    RefreshBoardUI();
}

} // namespace game
