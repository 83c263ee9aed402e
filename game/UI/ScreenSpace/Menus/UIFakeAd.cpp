/*
 * Plays a pretend advert: Show starts the Run routine, which opens the menu, holds back the close
 * button for the given seconds, then reveals it. Opening and closing also freeze and restore the
 * game's time scale.
 */
#include "game/UI/ScreenSpace/Menus/UIFakeAd.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/globalization/Format.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

ENGINE_REGISTER_TYPE(UIFakeAd)

void UIFakeAd::DeclareFields(engine::FieldSet<UIFakeAd>& fields) {
    fields.Add("_infosText", &UIFakeAd::_infosText)
        .Required()
        .Add("_closeButton", &UIFakeAd::_closeButton)
        .Required();
}

void UIFakeAd::Awake() {
    UIMenu::Awake();
    if (_closeButton) _closeButton->OnClick().AddListener([this] { Hide(); });
}

void UIFakeAd::Show(bool isShowingInterstitial, float seconds) {
    if (Enabled()) return;
    // The routine has to run in real time: OnEnable sets the time scale to 0, and a wait counted
    // in game time would never end.
    engine::Routines::Run(Run(isShowingInterstitial, seconds), engine::RoutinePhase::RealtimeUpdate,
                          sceneObject());
}

engine::Routine UIFakeAd::Run(bool isShowingInterstitial, float seconds) {
    UIMenu::Show();
    if (_closeButton) _closeButton->sceneObject()->SetActive(false);
    if (_infosText)
        _infosText->SetText(engine::Format("Fake {0} is running\nWait for {1}s",
                                           isShowingInterstitial ? "IS" : "RV", seconds));
    co_yield engine::Routines::WaitForSeconds(seconds);
    if (_closeButton) _closeButton->sceneObject()->SetActive(true);
}

void UIFakeAd::OnEnable() {
    UIMenu::OnEnable();
    // Read again at each opening, so a game running at 0.5 goes back to 0.5 on closing, not to 1.
    _originTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
}

void UIFakeAd::OnDisable() {
    UIMenu::OnDisable();
    engine::Time::SetTimeScale(_originTimeScale);
}

} // namespace game
