/*
 * Fills one row of the leaderboard with rank, avatar, name and trophies. Set does the writing for
 * any row; SetOtherPlayer first picks a random avatar and then goes through Set, and the rank's
 * look is decided in SetRankNumber.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaLeaderboardItem.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameData/GameResources.h"
#include "game/Player/AvatarPortraitData.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMetaLeaderboardItem)

void UIMetaLeaderboardItem::DeclareFields(engine::FieldSet<UIMetaLeaderboardItem>& fields) {
    fields.Add("_rank1Image", &UIMetaLeaderboardItem::_rank1Image)
        .Add("_rank2Image", &UIMetaLeaderboardItem::_rank2Image)
        .Add("_rank3Image", &UIMetaLeaderboardItem::_rank3Image)
        .Add("_rankNumberText", &UIMetaLeaderboardItem::_rankNumberText)
        .Add("_avatarPortraitImage", &UIMetaLeaderboardItem::_avatarPortraitImage)
        .Add("_nameText", &UIMetaLeaderboardItem::_nameText)
        .Add("_trophiesText", &UIMetaLeaderboardItem::_trophiesText);
}

void UIMetaLeaderboardItem::Set(int rankNumber, const std::string& name1, int trophies,
                                engine::Sprite* avatarPortraitSprite) {
    SetRankNumber(rankNumber);
    if (engine::Image* avatar = _avatarPortraitImage.Get()) avatar->SetSprite(avatarPortraitSprite);
    if (engine::Label* name = _nameText.Get()) name->SetText(name1);
    if (engine::Label* label = _trophiesText.Get()) label->SetText(std::to_string(trophies));
    // Keeps the number itself, so that it needn't be read back from the label.
    _trophies = trophies;
}

// Draws an avatar at each call, so filling the same row again may change its picture. Without
// avatars to choose from, the row gets no sprite.
void UIMetaLeaderboardItem::SetOtherPlayer(int rankNumber, const std::string& name1, int trophies) {
    engine::Sprite* sprite = nullptr;
    if (GameResources::HasInstance()) {
        const auto avatars = GameResources::Instance()->AvatarPortraitDatas();
        if (!avatars.empty())
            if (const AvatarPortraitData* avatar =
                    avatars[std::size_t(engine::Random::Range(0, int(avatars.size())))].Get())
                sprite = avatar->Sprite();
    }
    Set(rankNumber, name1, trophies, sprite);
}

// The first three ranks show a medal, later ones their number: rank 2 lights only the second medal
// and hides the label, rank 4 turns the medals off and shows "4". A rank below 1 shows neither.
void UIMetaLeaderboardItem::SetRankNumber(int rankNumber) {
    const engine::Ref<engine::Image>* medals[] = {&_rank1Image, &_rank2Image, &_rank3Image};
    // The medals are set one by one, on or off, so a row that moves from rank 1 to rank 2 doesn't
    // keep its old medal.
    for (int i = 0; i < 3; ++i)
        if (engine::Image* medal = medals[i]->Get()) medal->sceneObject()->SetActive(rankNumber == i + 1);
    if (engine::Label* label = _rankNumberText.Get()) {
        label->sceneObject()->SetActive(rankNumber > 3);
        label->SetText(std::to_string(rankNumber));
    }
}

} // namespace game
