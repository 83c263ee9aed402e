/*
 * Presents a match result as a timed reveal and leads back to the main menu. Show stores the
 * result, fills in the texts and picks the banner before handing over to the base menu; OnShow
 * later reads the stored result to play the gauge, banner, damage and gems in turn. The tap button
 * stays locked until that sequence ends, and Continue then hides the screen, with OnHide fading it
 * out.
 */
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/Extenders/TweenExtender.h"

namespace game {

// Continue is registered as well because content binds it to the tap control; nothing here adds it
// as a listener, so a rename has to be matched in the content.
ENGINE_REGISTER_TYPE(UIArenaLevelEnd)
ENGINE_REGISTER_METHOD(UIArenaLevelEnd, Continue)

namespace {

// Sets both the length of the screen's fades and the time OnHide waits for its fade.
constexpr float FadeDuration = 0.15f;
constexpr float GaugeDuration = 1.f;
constexpr float TrophyFadeDuration = 0.5f;
constexpr float TapTextFadeDuration = 0.5f;
// The starting offset shared by the banner, damage and rewards slides.
constexpr float SlideStartY = -100.f;

} // namespace

void UIArenaLevelEnd::DeclareFields(engine::FieldSet<UIArenaLevelEnd>& fields) {
    fields.Add("_winCanvasGroup", &UIArenaLevelEnd::_winCanvasGroup)
        .Required()
        .Add("_loseCanvasGroup", &UIArenaLevelEnd::_loseCanvasGroup)
        .Required()
        .Add("_progressionFillImage", &UIArenaLevelEnd::_progressionFillImage)
        .Required()
        .Add("_trophyImage", &UIArenaLevelEnd::_trophyImage)
        .Required()
        .Add("_maxDamageCanvasGroup", &UIArenaLevelEnd::_maxDamageCanvasGroup)
        .Required()
        .Add("_maxDamageValueText", &UIArenaLevelEnd::_maxDamageValueText)
        .Required()
        .Add("_rewardsCanvasGroup", &UIArenaLevelEnd::_rewardsCanvasGroup)
        .Required()
        .Add("_gemValueText", &UIArenaLevelEnd::_gemValueText)
        .Required()
        .Add("_roundGaugeRectTransform", &UIArenaLevelEnd::_roundGaugeRectTransform)
        .Required()
        .Add("_separators", &UIArenaLevelEnd::_separators)
        .Add("_tapButton", &UIArenaLevelEnd::_tapButton)
        .Required()
        .Add("_tapText", &UIArenaLevelEnd::_tapText)
        .Required();
}

// The result is stored before the base Show, since OnShow takes the outcome and completion from
// it. Every outcome other than Victory gets the losing banner.
void UIArenaLevelEnd::Show(const ArenaLevel::Result& result) {
    _result = result;
    const bool victory = result.Outcome == ArenaLevel::Outcome::Victory;
    _winCanvasGroup->sceneObject()->SetActive(victory);
    _loseCanvasGroup->sceneObject()->SetActive(!victory);
    _maxDamageValueText->SetText(orvane::Int32Extender::ToSpaceCurrency(result.MaxDamage));
    _gemValueText->SetText(std::to_string(result.RewardedGems));
    UIMenu::Show();
}

void UIArenaLevelEnd::Continue() {
    if (!Enabled()) return;
    Hide();
    // With no game instance the screen just hides.
    if (Game::HasInstance()) Game::Instance()->GoToMainMenu();
}

// Training narrows the gauge from 800 to 200 and leaves only the separator at index 3, the fourth,
// visible. Passing false restores the full width and all separators; empty entries are skipped.
void UIArenaLevelEnd::SetTraining01(bool value) {
    engine::Vector2 size = _roundGaugeRectTransform->SizeDelta();
    size.x = value ? TrainingGaugeWidth : GaugeWidth;
    _roundGaugeRectTransform->SetSizeDelta(size);
    for (std::size_t i = 0; i < _separators.size(); ++i)
        if (engine::SceneObject* separator = _separators[i].Get())
            separator->SetActive(!value || i == std::size_t(TrainingSeparator));
}

// Counted from the start of the routine: the gauge fills from 1.5 s, the banner and any trophy
// come at 2.5 s, the damage at 4 s, the gems at 4.5 s, and the tap button goes live at 5 s.
engine::Routine UIArenaLevelEnd::OnShow() {
    FadeScreen(0.f, 1.f, FadeDuration);
    // Without a stored result the screen plays as a defeat with an empty gauge.
    const bool victory = _result && _result->Outcome == ArenaLevel::Outcome::Victory;
    const float completion = _result ? _result->Completion : 0.f;
    // An earlier showing leaves these elements visible and the button live, so all are reset
    // before the first wait.
    _progressionFillImage->SetFillAmount(0.f);
    _trophyImage->SetColor({1.f, 1.f, 1.f, 0.f});
    engine::CanvasGroup* banner = victory ? _winCanvasGroup.Get() : _loseCanvasGroup.Get();
    banner->SetAlpha(0.f);
    _maxDamageCanvasGroup->SetAlpha(0.f);
    _rewardsCanvasGroup->SetAlpha(0.f);
    _tapButton->SetInteractable(false);
    // Only the alpha is cleared, which keeps the label's own colour for the fade at the end.
    engine::Color tapColor = _tapText->color();
    tapColor.a = 0.f;
    _tapText->SetColor(tapColor);
    co_yield engine::Routines::WaitForSeconds(1.5f);
    engine::DOFillAmount(_progressionFillImage.Get(), completion, GaugeDuration)
        .SetEase(engine::Ease::OutCubic)
        .SetLink(sceneObject());
    // Matches GaugeDuration, so the banner arrives just as the gauge stops; a change to one needs
    // the same change to the other.
    co_yield engine::Routines::WaitForSeconds(1.f);
    if (victory) engine::DOFade(_trophyImage.Get(), 1.f, TrophyFadeDuration).SetLink(sceneObject());
    orvane::TweenExtender::DOFadeSlideShow(banner, SlideStartY).SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(1.5f);
    orvane::TweenExtender::DOFadeSlideShow(_maxDamageCanvasGroup.Get(), SlideStartY).SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(0.5f);
    orvane::TweenExtender::DOFadeSlideShow(_rewardsCanvasGroup.Get(), SlideStartY).SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(0.5f);
    _tapButton->SetInteractable(true);
    engine::DOFade(_tapText.Get(), 1.f, TapTextFadeDuration).SetLink(sceneObject());
}

engine::Routine UIArenaLevelEnd::OnHide() {
    FadeScreen(1.f, 0.f, FadeDuration);
    // Keeps the routine running until the fade has had its full time.
    co_yield engine::Routines::WaitForSeconds(FadeDuration);
}

} // namespace game
