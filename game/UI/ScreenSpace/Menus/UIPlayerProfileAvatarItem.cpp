/*
 * Shows one portrait and passes a tap on to whatever callback Initialize stored, knowing nothing
 * itself of players or avatars.
 */
#include "game/UI/ScreenSpace/Menus/UIPlayerProfileAvatarItem.h"

#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_TYPE(UIPlayerProfileAvatarItem)
ENGINE_REGISTER_METHOD(UIPlayerProfileAvatarItem, OnClick)

void UIPlayerProfileAvatarItem::DeclareFields(engine::FieldSet<UIPlayerProfileAvatarItem>& fields) {
    fields.Add("_portraitImage", &UIPlayerProfileAvatarItem::_portraitImage);
}

void UIPlayerProfileAvatarItem::Initialize(engine::Sprite* sprite, std::function<void()> onClickCallback) {
    if (engine::Image* image = _portraitImage.Get()) image->SetSprite(sprite);
    _onClickCallback = std::move(onClickCallback);
}

void UIPlayerProfileAvatarItem::OnClick() {
    // Calling an empty std::function throws, so a tap on an item without a callback is ignored
    // here.
    if (_onClickCallback) _onClickCallback();
}

} // namespace game
