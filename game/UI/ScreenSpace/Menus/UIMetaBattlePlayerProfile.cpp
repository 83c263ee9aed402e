/*
 * Shows the player's avatar and name and opens the name editor on a click. ShowPlayer does the
 * drawing for whatever elements it is given, so other views can use it too; Refresh applies it to
 * this profile's own elements. RefreshOnHub finds the hub's profile through GameUI, so its caller
 * needs no reference to it.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaBattlePlayerProfile.h"

#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMetaBattlePlayerProfile)
ENGINE_REGISTER_METHOD(UIMetaBattlePlayerProfile, OnClick)

void UIMetaBattlePlayerProfile::DeclareFields(engine::FieldSet<UIMetaBattlePlayerProfile>& fields) {
    fields.Add("_playerAvatarPortraitImage", &UIMetaBattlePlayerProfile::_playerAvatarPortraitImage)
        .Add("_usernameText", &UIMetaBattlePlayerProfile::_usernameText);
}

void UIMetaBattlePlayerProfile::ShowPlayer(engine::Image* avatarImage, engine::Label* usernameText) {
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    // Without a player both elements keep what they showed, whereas a player without a portrait
    // clears the avatar's sprite.
    if (!player) return;
    if (avatarImage) {
        AvatarPortraitData* portrait = player->AvatarPortrait();
        avatarImage->SetSprite(portrait ? portrait->Sprite() : nullptr);
    }
    if (usernameText) {
        // A stored name may carry markup: it shows as the characters it is.
        usernameText->SetRichText(false);
        usernameText->SetText(player->Username());
    }
}

void UIMetaBattlePlayerProfile::Refresh() {
    ShowPlayer(_playerAvatarPortraitImage.Get(), _usernameText.Get());
}

void UIMetaBattlePlayerProfile::RefreshOnHub() {
    if (!GameUI::HasInstance()) return;
    // Any link of this chain may be absent; then there is nothing to redraw.
    if (UIMeta* meta = GameUI::Instance()->Meta())
        if (UIMetaBattle* battle = meta->Battle())
            if (UIMetaBattlePlayerProfile* profile = battle->PlayerProfile()) profile->Refresh();
}

void UIMetaBattlePlayerProfile::OnClick() {
    if (GameUI::HasInstance())
        if (UIEditUsername* editor = GameUI::Instance()->EditUsername()) editor->Show();
}

} // namespace game
