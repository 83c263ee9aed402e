#pragma once

namespace services {

// The game's fake advert screen, which the dummy ads show in place of a real advert. It is an
// engine object (a screen component of the interface), so the ads may hold it by handle.
class IFakeAdScreen {
public:
    virtual ~IFakeAdScreen() = default;

    // Shows the screen with a countdown of `seconds` of real time, after which it offers its
    // close button; nothing when it is already shown.
    virtual void Show(bool isShowingInterstitial, float seconds) = 0;
    // Whether the screen's component is enabled: from Show until the player closes it.
    virtual bool IsShowing() const = 0;
};

} // namespace services
