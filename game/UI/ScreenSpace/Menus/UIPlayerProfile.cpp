/*
 * Fills the profile screen from the game's player and lets a tap on a portrait change the avatar.
 * Awake clones one grid item per loaded portrait and gives each clone a callback, which writes the
 * choice to the player and then redraws this screen and the hub. The match statistics are read
 * when the screen is enabled, so they do not follow changes made while it stays open. Without a
 * game or a player the fields keep what they held.
 */
#include "game/UI/ScreenSpace/Menus/UIPlayerProfile.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattlePlayerProfile.h"
#include "game/UI/ScreenSpace/Menus/UIPlayerProfileAvatarItem.h"

#include <algorithm>
#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UIPlayerProfile)
ENGINE_REGISTER_METHOD(UIPlayerProfile, OnClickEditUsername)

namespace {

// Looked up at each use instead of being kept, so callers must test for null.
GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

} // namespace

void UIPlayerProfile::DeclareFields(engine::FieldSet<UIPlayerProfile>& fields) {
    fields.Add("_usernameText", &UIPlayerProfile::_usernameText)
        .Add("_playerAvatarPortraitImage", &UIPlayerProfile::_playerAvatarPortraitImage)
        .Add("_avatarItemOriginal", &UIPlayerProfile::_avatarItemOriginal)
        .Add("_winCountText", &UIPlayerProfile::_winCountText)
        .Add("_lostCountText", &UIPlayerProfile::_lostCountText)
        .Add("_gamePlayedCountText", &UIPlayerProfile::_gamePlayedCountText)
        .Add("_winRateText", &UIPlayerProfile::_winRateText)
        .Add("_winSlider1Image", &UIPlayerProfile::_winSlider1Image)
        .Add("_winSlider2Image", &UIPlayerProfile::_winSlider2Image);
}

// lrint follows the current rounding mode, by default half to even: 0.125 gives 12.5 and shows
// 12%, while 0.375 gives 37.5 and shows 38%.
std::string UIPlayerProfile::WinRateText(float rate) {
    const long percent = std::lrint(rate * 100.f);
    return "Win Rate: <color=#55FF55>" + std::to_string(percent) + "%</color>";
}

// Maps 0..1 linearly onto 0.04..0.96, so 0.25 fills 0.27 and 0.5 fills 0.5. Rates outside that
// range are held at its ends.
float UIPlayerProfile::WinBarFill(float rate) {
    return rate < 0.f ? 0.04f : std::min(rate, 1.f) * 0.92f + 0.04f;
}

void UIPlayerProfile::Awake() {
    UIMenu::Awake();
    UIPlayerProfileAvatarItem* original = _avatarItemOriginal.Get();
    // Leaving here also skips the hiding at the end, so the template then stays as placed.
    if (!original || !GameResources::HasInstance()) return;
    engine::Transform* parent = original->transform()->Parent();
    int index = 0;
    for (const auto& portrait : GameResources::Instance()->AvatarPortraitDatas()) {
        // An empty entry uses up no index, so the names run on without gaps.
        if (!portrait) continue;
        auto* item = engine::Object::Instantiate(original, parent);
        // Named by place, so that a tap path picks one.
        item->sceneObject()->SetName("Avatar" + std::to_string(index++));
        // The callback outlives this loop, so it holds its own reference and tests it again at the
        // tap.
        const engine::Ref<AvatarPortraitData> picked(portrait.Get());
        item->Initialize(portrait->Sprite(), [this, picked] {
            GamePlayer* player = Player();
            if (!player || !picked) return;
            player->SetAvatarPortrait(picked.Get());
            RefreshAvatar();
            UIMetaBattlePlayerProfile::RefreshOnHub();
        });
    }
    // The template is hidden last, so the clones are taken from it in the state it was placed in.
    original->sceneObject()->SetActive(false);
}

void UIPlayerProfile::OnEnable() {
    if (GamePlayer* player = Player()) {
        RefreshAvatar();
        const int wins = player->GameWinCount();
        const int losses = player->GameLostCount();
        if (engine::Label* label = _winCountText.Get()) label->SetText(std::to_string(wins));
        if (engine::Label* label = _lostCountText.Get()) label->SetText(std::to_string(losses));
        // Widened before the addition, so that two large counts cannot overflow an int.
        if (engine::Label* label = _gamePlayedCountText.Get())
            label->SetText("Played: " + std::to_string(static_cast<long long>(wins) + losses));
        const float rate = player->WinRate();
        if (engine::Label* label = _winRateText.Get()) label->SetText(WinRateText(rate));
        const float fill = WinBarFill(rate);
        if (engine::Image* image = _winSlider1Image.Get()) image->SetFillAmount(fill);
        if (engine::Image* image = _winSlider2Image.Get()) image->SetFillAmount(fill);
    }
    // The base is enabled after the fields are filled, and also when there is no player.
    UIMenu::OnEnable();
}

void UIPlayerProfile::RefreshAvatar() {
    UIMetaBattlePlayerProfile::ShowPlayer(_playerAvatarPortraitImage.Get(), _usernameText.Get());
}

void UIPlayerProfile::OnClickEditUsername() {
    if (GameUI::HasInstance())
        if (UIEditUsername* editor = GameUI::Instance()->EditUsername()) editor->Show();
}

} // namespace game
