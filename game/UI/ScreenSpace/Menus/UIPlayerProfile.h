#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <string>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class UIPlayerProfileAvatarItem;

// The player's profile: avatar and name, matches won, lost and played, the win rate as a
// percentage and a bar, and a grid of every portrait to pick the avatar from.
class UIPlayerProfile : public UIMenu {
    ENGINE_OBJECT(UIPlayerProfile, UIMenu)
public:
    UIPlayerProfile() = default;
    static void DeclareFields(engine::FieldSet<UIPlayerProfile>& fields);

    bool HideHUD() const override { return false; }

    void RefreshAvatar();
    void OnClickEditUsername();

    // "Win Rate: <color=#55FF55>{0:0}%</color>" with the rate in whole percents, half to even.
    static std::string WinRateText(float rate);
    // The bar's fill: 0.04 for nothing, up to 0.96 for every match won.
    static float WinBarFill(float rate);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Label> _usernameText;
    engine::Ref<engine::Image> _playerAvatarPortraitImage;
    engine::Ref<UIPlayerProfileAvatarItem> _avatarItemOriginal;
    engine::Ref<engine::Label> _winCountText;
    engine::Ref<engine::Label> _lostCountText;
    engine::Ref<engine::Label> _gamePlayedCountText;
    engine::Ref<engine::Label> _winRateText;
    engine::Ref<engine::Image> _winSlider1Image;
    engine::Ref<engine::Image> _winSlider2Image;
};

} // namespace game
