/*
 * Builds the rows of the leaderboard panel and scrolls once to the player's own row. Awake clones
 * the template row, LateUpdate then centres the list as soon as the elements it needs are there,
 * and OnMetaShow locks the tab at each show of the hub.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaLeaderboard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/ScreenSpace/Menus/UIMetaLeaderboardItem.h"
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMetaLeaderboard)

void UIMetaLeaderboard::DeclareFields(engine::FieldSet<UIMetaLeaderboard>& fields) {
    fields.Add("_scrollRect", &UIMetaLeaderboard::_scrollRect)
        .Add("_playerItem", &UIMetaLeaderboard::_playerItem)
        .Add("_otherPlayeritemOriginal", &UIMetaLeaderboard::_otherPlayeritemOriginal)
        .Add("_centerOnPlayer", &UIMetaLeaderboard::_centerOnPlayer);
}

void UIMetaLeaderboard::Awake() {
    UIMeta::Panel::Awake();
    UIMetaLeaderboardItem* original = _otherPlayeritemOriginal.Get();
    UIMetaLeaderboardItem* player = _playerItem.Get();
    if (!original || !player) return;
    engine::Transform* parent = player->transform()->Parent();
    for (int i = 0; i < OtherPlayerCount; ++i)
        _otherPlayerItems.emplace_back(engine::Object::Instantiate(original, parent));
    // The clones were added to the same parent after the player's row, so it has to be moved back
    // to the end.
    player->transform()->SetAsLastSibling();
    // Destroyed at once, so that the template doesn't remain in the list as an extra row.
    engine::Object::DestroyImmediate(original->sceneObject());
    _otherPlayeritemOriginal = nullptr;
}

void UIMetaLeaderboard::OnMetaShow() {
    if (UIMetaTabItem* tab = TabItem()) tab->SetIsLocked(true);
}

void UIMetaLeaderboard::LateUpdate() {
    if (!_centerOnPlayer) return;
    engine::ScrollRect* scroll = _scrollRect.Get();
    UIMetaLeaderboardItem* player = _playerItem.Get();
    if (!scroll || !player || !scroll->Content()) return;
    // The layout must be up to date before the row's position is read, or the new rows wouldn't
    // count yet.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* content = scroll->Content();
    const float y = content->InverseTransformPoint(player->transform()->Position()).y;
    const float viewportHeight = scroll->Viewport() ? scroll->Viewport()->rect().height : 0.f;
    // Puts the row at half the viewport's height: with a height of 800 and the row at y = -5000
    // the content moves to -400 + 5000 = 4600.
    content->SetAnchoredPosition({content->AnchoredPosition().x, -viewportHeight / 2.f - y});
    scroll->SetVelocity({0.f, 0.f});
    // Cleared only after centring, so a frame with a missing element leaves the attempt to the
    // next one.
    _centerOnPlayer = false;
}

} // namespace game
