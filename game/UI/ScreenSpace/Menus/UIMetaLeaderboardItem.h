#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

namespace game {

// One row of the leaderboard: a medal for the first three, else the rank, an avatar, a name and
// trophies.
class UIMetaLeaderboardItem : public engine::Behaviour {
    ENGINE_OBJECT(UIMetaLeaderboardItem, engine::Behaviour)
public:
    UIMetaLeaderboardItem() = default;
    static void DeclareFields(engine::FieldSet<UIMetaLeaderboardItem>& fields);

    void Set(int rankNumber, const std::string& name1, int trophies, engine::Sprite* avatarPortraitSprite);
    // As Set, with a random avatar of the registry.
    void SetOtherPlayer(int rankNumber, const std::string& name1, int trophies);
    void SetPlayer(int) {}
    void SetRankNumber(int rankNumber);
    int Trophies() const { return _trophies; }

private:
    engine::Ref<engine::Image> _rank1Image;
    engine::Ref<engine::Image> _rank2Image;
    engine::Ref<engine::Image> _rank3Image;
    engine::Ref<engine::Label> _rankNumberText;
    engine::Ref<engine::Image> _avatarPortraitImage;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _trophiesText;
    int _trophies = 0;
};

} // namespace game
