#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"

namespace game {

class ButtonPlus;
class UIMetaBattleArena;
class UIMetaBattlePlayerProfile;

// The hub's Battle panel, from which the player starts the next match. After a match it flies
// the gems won into the hub's counter before the battle button can be pressed again.
class UIMetaBattle : public UIMeta::Panel {
    ENGINE_OBJECT(UIMetaBattle, UIMeta::Panel)
public:
    // The gems one icon stands for at most, per fifty gems won.
    static constexpr float IconsPerReward = 50.f;

    UIMetaBattle() = default;
    static void DeclareFields(engine::FieldSet<UIMetaBattle>& fields);

    UIMeta::MetaPanelType Type() const override { return UIMeta::MetaPanelType::Battle; }
    void OnMetaShow() override;

    void OnClickBattleButton();

    UIMetaBattlePlayerProfile* PlayerProfile() const { return _playerProfile.Get(); }
    UIMetaBattleArena* Arena() const { return _arena.Get(); }
    ButtonPlus* BattleButtonPlus() const { return _battleButtonPlus.Get(); }

    // The gems one icon carries and the icons a reward flies in as: half to even of gems ÷ 50,
    // at least 1, so that small rewards still fly in.
    static int GemsPerIcon(int gems);
    static int IconCount(int gems, int gemsPerIcon);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Refresh();
    void SetBattleButtonInteractable(bool value);
    engine::Routine BattleRoutine();
    engine::Routine GemsFlyInRoutine();

    engine::Ref<UIMetaBattlePlayerProfile> _playerProfile;
    engine::Ref<UIMetaBattleArena> _arena;
    engine::Ref<ButtonPlus> _battleButtonPlus;
    bool _isInitialized = false;
};

} // namespace game
