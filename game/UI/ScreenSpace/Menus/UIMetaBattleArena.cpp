/*
 * Draws the card of the next level from one number, the level the player has reached. Refresh
 * splits that number into chapter, stage and completed passes through all chapters, then sets each
 * element that is present. The chapter number keeps counting from pass to pass, while portrait and
 * name start over with the first chapter.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaBattleArena.h"

#include "engine/core/SceneObject.h"
#include "engine/globalization/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ScreenSpace/UIArenaTrainingProgression.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(UIMetaBattleArena)

void UIMetaBattleArena::DeclareFields(engine::FieldSet<UIMetaBattleArena>& fields) {
    fields.Add("_portraitImage", &UIMetaBattleArena::_portraitImage)
        .Add("_numberText", &UIMetaBattleArena::_numberText)
        .Add("_nameText", &UIMetaBattleArena::_nameText)
        .Add("_trainingProgression", &UIMetaBattleArena::_trainingProgression)
        .Add("_gaugeFill", &UIMetaBattleArena::_gaugeFill)
        .Add("_gaugeInProgressFill", &UIMetaBattleArena::_gaugeInProgressFill)
        .Add("_difficulties", &UIMetaBattleArena::_difficulties);
}

void UIMetaBattleArena::Refresh() {
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    // Without a player the card keeps what it last showed.
    if (!player) return;
    const int reached = player->GameLevelNumberReached();
    constexpr int stages = ArenaLevelData::StagePerChapter;
    const auto chapters = GameResources::HasInstance() ? GameResources::Instance()->ArenaLevelDatas()
                                                       : std::span<const engine::Ref<ArenaLevelData>>();
    const int chapterCount = int(chapters.size());

    if (UIArenaTrainingProgression* progression = _trainingProgression.Get())
        progression->sceneObject()->SetActive(false);
    if (engine::Label* number = _numberText.Get())
        number->SetText(engine::Format("Chapter {0}", (reached - 1) / stages + 1));

    // Levels count from 1, the arithmetic below from 0; the clamp keeps a reached level of 0 from
    // giving a negative index.
    const int n = std::max(reached - 1, 0);
    if (chapterCount == 0) {
        // Nothing to show a chapter of: no portrait, name, stage or pass.
        if (engine::Image* portrait = _portraitImage.Get()) portrait->SetSprite(nullptr);
        if (engine::Label* name = _nameText.Get()) name->SetText("");
        if (engine::Image* fill = _gaugeFill.Get()) fill->SetFillAmount(0.f);
        if (engine::Image* fill = _gaugeInProgressFill.Get()) fill->SetFillAmount(0.f);
        for (const auto& difficulty : _difficulties)
            if (difficulty) difficulty->SetActive(false);
        // Must return before the divisions below, as a pass of no chapters would be 0 stages long.
        return;
    }
    const int pass = stages * chapterCount;
    // With 3 chapters of 4 stages a pass is 12 long; level 15 gives n = 14 and s = 2, so the first
    // chapter at stage 2, counted from 0.
    const int s = n % pass;
    const ArenaLevelData* chapter = chapters[std::size_t(s / stages)].Get();
    const int stage = s % stages;
    if (engine::Image* portrait = _portraitImage.Get()) {
        engine::Sprite* sprite = nullptr;
        if (chapter && stage < int(chapter->LevelReferenceInfos().size()))
            sprite = chapter->LevelReferenceInfos()[std::size_t(stage)].Info.Portrait();
        portrait->SetSprite(sprite);
    }
    if (engine::Label* name = _nameText.Get()) name->SetText(chapter ? chapter->DisplayedName() : "");
    // One fill covers the stages done and the other also the current one: stage 2 gives 0.5 and
    // 0.75. The quarter steps fit four stages per chapter.
    if (engine::Image* fill = _gaugeFill.Get()) fill->SetFillAmount(float(stage) * 0.25f);
    if (engine::Image* fill = _gaugeInProgressFill.Get()) fill->SetFillAmount(float(stage + 1) * 0.25f);
    // Level 15 of the example has 14 / 12 = 1 pass behind it and lights the second mark. Once the
    // passes outnumber the marks, none is lit.
    const int passes = n / pass;
    for (std::size_t i = 0; i < _difficulties.size(); ++i)
        if (_difficulties[i]) _difficulties[i]->SetActive(int(i) == passes);
}

} // namespace game
