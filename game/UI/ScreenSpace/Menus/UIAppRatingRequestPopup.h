#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

class GameProfile;
struct Notifications;

// Asks the player to rate the game in the app store, on a schedule that grows with each
// showing. The wait counts down in game time for as long as the popup exists, shown or not; the
// yes button opens the store page and stops the requests for good.
class UIAppRatingRequestPopup : public UIMenu {
    ENGINE_OBJECT(UIAppRatingRequestPopup, UIMenu)
public:
    static constexpr float StarsDelay = 0.5f;
    static constexpr float LastStarDuration = 0.75f;

    UIAppRatingRequestPopup() = default;
    static void DeclareFields(engine::FieldSet<UIAppRatingRequestPopup>& fields);

    bool FadeBackground() const override { return true; }

    // Shows the popup when its wait is over and sets the next one; false (nothing shown) while
    // the wait runs.
    bool TryShow();
    // The wait after the request was shown for the `iteration`-th time (from 1).
    static float NextWait(int iteration);
    // The address of the app's store page.
    const std::string& StoreURL() const { return _storeURL; }
    // The star i (from 0) of n empties over this many seconds.
    static float StarDuration(int index, int count);
    // The yes button's action.
    void OnYes();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Countdown();
    engine::Routine AnimateStars();
    Notifications* Record() const;

    std::string _storeURL;
    engine::Ref<engine::Button> _yesButton;
    std::vector<engine::Ref<engine::Image>> _starsFill;
    // The profile whose schedule the countdown took; the live one until then.
    engine::Ref<GameProfile> _profile;
};

} // namespace game
