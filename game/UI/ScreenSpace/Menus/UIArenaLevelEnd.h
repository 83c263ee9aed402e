#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

// The match's result screen: victory or defeat, a gauge filled to the share of rounds
// completed, a trophy on victory, the best hand's damage and the gems earned, then a tap back
// to the hub, live 5 s after the screen shows.
class UIArenaLevelEnd : public UIMenu {
    ENGINE_OBJECT(UIArenaLevelEnd, UIMenu)
public:
    static constexpr float TrainingGaugeWidth = 200.f;
    static constexpr float GaugeWidth = 800.f;
    static constexpr int TrainingSeparator = 3;

    UIArenaLevelEnd() = default;
    static void DeclareFields(engine::FieldSet<UIArenaLevelEnd>& fields);

    bool FadeBackground() const override { return true; }

    // The result screen needs its result: the plain Show does nothing.
    void Show() override {}
    void Show(const ArenaLevel::Result& result);
    const std::optional<ArenaLevel::Result>& ShownResult() const { return _result; }
    // Bound in content to the tap control: hides the screen and returns to the hub.
    void Continue();
    // The first training level's narrow gauge with its one mark.
    void SetTraining01(bool value);

    engine::Button* TapButton() const { return _tapButton.Get(); }

protected:
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    engine::Ref<engine::CanvasGroup> _winCanvasGroup;
    engine::Ref<engine::CanvasGroup> _loseCanvasGroup;
    engine::Ref<engine::Image> _progressionFillImage;
    engine::Ref<engine::Image> _trophyImage;
    engine::Ref<engine::CanvasGroup> _maxDamageCanvasGroup;
    engine::Ref<engine::Label> _maxDamageValueText;
    engine::Ref<engine::CanvasGroup> _rewardsCanvasGroup;
    engine::Ref<engine::Label> _gemValueText;
    engine::Ref<engine::RectTransform> _roundGaugeRectTransform;
    std::vector<engine::Ref<engine::SceneObject>> _separators;
    engine::Ref<engine::Button> _tapButton;
    engine::Ref<engine::Label> _tapText;
    std::optional<ArenaLevel::Result> _result;
};

} // namespace game
