/*
 * Runs the Battle panel: the start of a match and the flight of newly won gems into the hub's
 * counter. Both are routines run by other objects, the match by the Game and the gems by the hub,
 * because this panel may be inactive meanwhile. The gems wait in the hub's buffer, and the battle
 * button stays locked while they fly. Start and OnEnable share a flag that keeps the first
 * activation from refreshing twice.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"

#include "engine/core/Debug.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Routines.h"
#include "engine/ui/CallableMethods.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/GameLevelOf.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/PlayerCurrency.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattleArena.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattlePlayerProfile.h"
#include "game/UI/UIResourcePoints.h"
#include "orvane/Extenders/RoutineHandleExtender.h"

#include <cmath>
#include <exception>
#include <memory>

namespace game {

ENGINE_REGISTER_TYPE(UIMetaBattle)
ENGINE_REGISTER_METHOD(UIMetaBattle, OnClickBattleButton)

void UIMetaBattle::DeclareFields(engine::FieldSet<UIMetaBattle>& fields) {
    fields.Add("_playerProfile", &UIMetaBattle::_playerProfile)
        .Add("_arena", &UIMetaBattle::_arena)
        .Add("_battleButtonPlus", &UIMetaBattle::_battleButtonPlus);
}

// Rounds half to even in the default rounding mode: 125 gems give 2.5 and so 2 per icon, 175 give
// 3.5 and so 4, and 20 give 0.4, raised to 1.
int UIMetaBattle::GemsPerIcon(int gems) {
    if (gems <= 0) return 1;
    const float perIcon = std::nearbyint(float(gems) / IconsPerReward);
    return std::max(int(perIcon), 1);
}

// Rounds up so that a remainder gets an icon too: 125 gems at 2 per icon make 63 icons.
int UIMetaBattle::IconCount(int gems, int gemsPerIcon) {
    if (gems <= 0) return 0;
    return int(std::ceil(float(gems) / float(std::max(gemsPerIcon, 1))));
}

void UIMetaBattle::Start() {
    Refresh();
    _isInitialized = true;
}

void UIMetaBattle::OnEnable() {
    UIMeta::Panel::OnEnable();
    // On the first activation OnEnable comes before Start, which does that refresh itself.
    if (_isInitialized) Refresh();
}

void UIMetaBattle::Refresh() {
    if (UIMetaBattleArena* arena = _arena.Get()) arena->Refresh();
    if (UIMetaBattlePlayerProfile* profile = _playerProfile.Get()) profile->Refresh();
}

void UIMetaBattle::SetBattleButtonInteractable(bool value) {
    if (ButtonPlus* button = _battleButtonPlus.Get()) button->SetInteractable(value);
}

void UIMetaBattle::OnMetaShow() {
    if (UIMeta* meta = Meta()) meta->StartRoutine(GemsFlyInRoutine());
}

void UIMetaBattle::OnClickBattleButton() {
    if (!Game::HasInstance()) return;
    Game::Instance()->StartRoutine(BattleRoutine());
}

engine::Routine UIMetaBattle::BattleRoutine() {
    // Held as a Ref and tested at each use, since the hub may be gone after a wait.
    engine::Ref<UIMeta> meta(Meta());
    if (meta) meta->SetIsContentHidden(true);
    co_yield engine::Routines::WaitForSeconds(0.5f);
    Game* game = Game::Instance();
    // A load that throws leaves this handle invalid, so the wait is skipped and the level check
    // below decides.
    engine::RoutineHandle loading;
    try {
        loading = game->LoadDefaultLevel();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    if (loading.IsValid()) co_yield orvane::RoutineHandleExtender::WaitUntilDone(loading);
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    if (!level) {
        // The hub stays usable: without its content the player could not try again.
        engine::Debug::LogError("The next level did not load; the hub is shown again.");
        if (meta) meta->SetIsContentHidden(false);
        co_return;
    }
    level->ShowIntroduction = true;
    co_yield engine::Routines::WaitForSeconds(1.f);
    if (meta) meta->Hide();
}

engine::Routine UIMetaBattle::GemsFlyInRoutine() {
    co_yield engine::Routines::NextFrame();
    engine::Ref<UIMetaBattle> self(this);
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    SetBattleButtonInteractable(false);
    UIMeta* meta = Meta();
    const int buffered = meta ? meta->BufferRewardedGems() : 0;
    if (buffered <= 0 || !player) {
        SetBattleButtonInteractable(true);
        co_yield engine::Routines::NextFrame();
        co_return;
    }
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    UIResourcePoints* counter = nullptr;
    if (PlayerCurrency* currency = meta->GemCurrency()) counter = currency->UIResourcePoints();
    auto awaited = std::make_shared<int>(0);
    if (counter) {
        // The player's total already includes the new gems, so the counter starts below it: with
        // 130 owned and 30 buffered it starts at 100, and 30 icons of 1 gem each make up the rest.
        counter->SetValue(player->GemCurrency() - buffered, true);
        const int perIcon = GemsPerIcon(buffered);
        *awaited = IconCount(buffered, perIcon);
        engine::Vector2 start;
        if (UIMetaBattleArena* arena = _arena.Get()) {
            const engine::Vector3 position = arena->transform()->Position();
            start = engine::Vector2(position.x, position.y);
        }
        // Each callback shares ownership of the count, so it stays valid even if the routine ends
        // before the last icon lands.
        counter->SpawnAndCollect(
            start, buffered, perIcon, [awaited](int) { --*awaited; }, nullptr, std::nullopt, 0.f, 1.f, 360.f,
            0.f, 0.3f, 1.f, 3.f);
    }
    // Emptied before the wait, so that showing the hub again during the flight doesn't fly the
    // same gems twice.
    meta->SetBufferRewardedGems(0);
    while (*awaited > 0)
        co_yield engine::Routines::NextFrame();
    co_yield engine::Routines::WaitForSeconds(0.25f);
    if (self) SetBattleButtonInteractable(true);
    co_yield engine::Routines::NextFrame();
}

} // namespace game
