/*
 * Runs a countdown kept in the profile's notification record and shows the rating request once it
 * has run out. Awake starts Countdown, which lowers the time left every frame; TryShow tests that
 * same value and, after showing, overwrites it with the next wait. OnYes sets it to infinity
 * instead. Separately, each enabling of the popup plays the star animation.
 */
#include "game/UI/ScreenSpace/Menus/UIAppRatingRequestPopup.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/GameProfile/GameProfile.h"

#include <limits>

namespace game {

ENGINE_REGISTER_TYPE(UIAppRatingRequestPopup)

namespace {

constexpr int CountdownDelayFrames = 2;

} // namespace

void UIAppRatingRequestPopup::DeclareFields(engine::FieldSet<UIAppRatingRequestPopup>& fields) {
    fields.Add("StoreURL", &UIAppRatingRequestPopup::_storeURL)
        .Add("_yesButton", &UIAppRatingRequestPopup::_yesButton)
        .Required()
        .Add("_starsFill", &UIAppRatingRequestPopup::_starsFill);
}

// TryShow raises the stored count before calling this, so the first showing passes 1. Showings 1
// and 2 are followed by 3600 s, 3 and 4 by 7200 s, 5 to 8 by 14400 s, and later ones by 21600 s.
float UIAppRatingRequestPopup::NextWait(int iteration) {
    if (iteration <= 2) return 3600.f;
    if (iteration <= 4) return 7200.f;
    if (iteration <= 8) return 14400.f;
    return 21600.f;
}

// With five stars the durations are 0.2, 0.25, 0.3 and 0.35 s, then 0.75 s for the last.
float UIAppRatingRequestPopup::StarDuration(int index, int count) {
    if (index == count - 1) return LastStarDuration;
    return float(index + 1) / 20.f + 0.15f;
}

void UIAppRatingRequestPopup::Awake() {
    UIMenu::Awake();
    if (_yesButton) _yesButton->OnClick().AddListener([this] { OnYes(); });
    StartRoutine(Countdown());
}

// The countdown's own profile comes first, so that TryShow and OnYes change the record being
// counted down. Null when there is neither that nor a live one.
Notifications* UIAppRatingRequestPopup::Record() const {
    if (GameProfile* profile = _profile.Get()) return &profile->Notifications;
    if (Game::HasInstance())
        if (GameProfile* profile = Game::Instance()->Profile()) return &profile->Notifications;
    return nullptr;
}

engine::Routine UIAppRatingRequestPopup::Countdown() {
    for (int frame = 0; frame < CountdownDelayFrames; ++frame)
        co_yield engine::Routines::NextFrame();
    if (!Game::HasInstance() || !Game::Instance()->Profile()) co_return;
    _profile = Game::Instance()->Profile();
    // The value keeps falling below zero until TryShow sets a new wait; the loop ends when the
    // reference no longer yields a profile.
    while (GameProfile* profile = _profile.Get()) {
        profile->Notifications.AppRatingRequestTimeLeft -= engine::Time::DeltaTime();
        co_yield engine::Routines::NextFrame();
    }
}

bool UIAppRatingRequestPopup::TryShow() {
    Notifications* record = Record();
    if (!record || record->AppRatingRequestTimeLeft > 0) return false;
    Show();
    record->AppRatingRequestTimeLeft = NextWait(++record->AppRatingRequestIteration);
    return true;
}

void UIAppRatingRequestPopup::OnYes() {
    engine::Application::OpenURL(_storeURL);
    // Infinity minus a frame's time is still infinity, so TryShow's test keeps failing. Without a
    // record the store page opens all the same.
    if (Notifications* record = Record())
        record->AppRatingRequestTimeLeft = std::numeric_limits<float>::infinity();
    Hide();
}

void UIAppRatingRequestPopup::OnEnable() {
    UIMenu::OnEnable();
    // Bound to the popup, so that it ends with it rather than touching stars that are gone.
    engine::Routines::Run(AnimateStars(), sceneObject());
}

engine::Routine UIAppRatingRequestPopup::AnimateStars() {
    // The routine works on its own copy, so the count and the stars stay the same across its
    // waits.
    const std::vector<engine::Ref<engine::Image>> stars = _starsFill;
    // An earlier run leaves the stars empty, so they are filled again first.
    for (const auto& star : stars)
        if (star) star->SetFillAmount(1);
    co_yield engine::Routines::WaitForSeconds(StarsDelay);
    const int count = int(stars.size());
    // The stars empty one after another, each waiting for the one before. With five, the last
    // starts 1.6 s in: the 0.5 s delay plus 1.1 s for the first four.
    for (int i = 0; i + 1 < count; ++i)
        co_yield engine::DOFillAmount(stars[std::size_t(i)].Get(), 0, StarDuration(i, count))
            .WaitForCompletion();
    if (count > 0)
        engine::DOFillAmount(stars.back().Get(), 0, LastStarDuration).SetEase(engine::Ease::OutCubic);
}

} // namespace game
