#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class BattleCard;
class ButtonPlus;

// The running match's battle deck as a grid of card faces: opened by the HUD's deck button to
// look at it, or by a perk that plays its animation on the shown cards while the shop waits
// behind. It hides the HUD while open.
class UIBattleDeck : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIBattleDeck, UIScreenSpaceCanvas)
public:
    static constexpr int CardCount = 20;
    static constexpr float FadeDuration = 0.1f;
    static constexpr float ShowScaleDuration = 0.3f;
    static constexpr float HideScaleDuration = 0.15f;
    static constexpr float HiddenScale = 0.5f;

    UIBattleDeck() = default;
    static void DeclareFields(engine::FieldSet<UIBattleDeck>& fields);

    // The copy showing that card of the board's deck; none for a card not shown (past the
    // copies, or the screen closed).
    BattleCard* Item(const BattleCard* boardCard) const;
    const std::vector<BattleCard*>& BattleCards() const { return _battleCards; }
    // Shows the screen, plays the perk's routine on it and closes the screen at its end.
    void PlayAnimation(engine::Routine routine);
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    engine::Routine Animate(engine::Routine routine);
    // The perk shop behind, faded out while an animation plays.
    void FadeShop(bool faded);

    engine::Ref<BattleCard> _battleCardOriginal;
    engine::Ref<ButtonPlus> _closeButtonPlus;
    engine::Ref<engine::RectTransform> _panelRectTransform;
    engine::Ref<engine::SceneObject> _backdrop;
    std::vector<BattleCard*> _battleCards;
    std::unordered_map<const BattleCard*, BattleCard*> _boardToUICard;
    engine::RoutineHandle _animationCoroutineHandle;
    bool _isPlayingAnimation = false;
};

} // namespace game
