/*
 * Declares the leaderboard panel of the hub, which holds the player's row, the rows cloned for the
 * others and a one-time request to centre the list. The cloned rows exist only once Awake has run,
 * so readers of the list can find it empty before that.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"

#include <vector>

namespace engine {
class Image;
class Label;
class ScrollRect;
} // namespace engine

namespace game {

class UIMetaLeaderboardItem;

// The hub's ranked list of other players with the player's own row last; its tab stays locked.
class UIMetaLeaderboard : public UIMeta::Panel {
    ENGINE_OBJECT(UIMetaLeaderboard, UIMeta::Panel)
public:
    static constexpr int OtherPlayerCount = 49;

    UIMetaLeaderboard() = default;
    static void DeclareFields(engine::FieldSet<UIMetaLeaderboard>& fields);

    UIMeta::MetaPanelType Type() const override { return UIMeta::MetaPanelType::Leaderboard; }
    void OnMetaShow() override;

    const std::vector<engine::Ref<UIMetaLeaderboardItem>>& OtherPlayerItems() const {
        return _otherPlayerItems;
    }
    UIMetaLeaderboardItem* PlayerItem() const { return _playerItem.Get(); }
    bool CenterOnPlayer() const { return _centerOnPlayer; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<UIMetaLeaderboardItem> _playerItem;
    // Template for the other rows; null once Awake has cloned and destroyed it.
    engine::Ref<UIMetaLeaderboardItem> _otherPlayeritemOriginal;
    // In the order of creation, which is also their order in the list.
    std::vector<engine::Ref<UIMetaLeaderboardItem>> _otherPlayerItems;
    // True until LateUpdate has centred the list once; after that the player scrolls freely.
    bool _centerOnPlayer = true;
};

} // namespace game
