#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"
#include "services/Ads/IFakeAdScreen.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// The stand-in for a full-screen advert that the dummy ads show. The game time stands still
// while it is open; its close button appears once the advert has run its seconds of real time,
// and closing it is what tells the ads that the advert was watched.
class UIFakeAd : public UIMenu, public services::IFakeAdScreen {
    ENGINE_OBJECT(UIFakeAd, UIMenu)
public:
    UIFakeAd() = default;
    static void DeclareFields(engine::FieldSet<UIFakeAd>& fields);

    // Nothing while it is open: the caller waits for the open one to close.
    void Show(bool isShowingInterstitial, float seconds) override;
    bool IsShowing() const override { return Enabled(); }
    using UIMenu::Show;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Run(bool isShowingInterstitial, float seconds);

    engine::Ref<engine::Label> _infosText;
    engine::Ref<engine::Button> _closeButton;
    float _originTimeScale = 1.f;
};

} // namespace game
