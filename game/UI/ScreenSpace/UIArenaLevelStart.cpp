/*
 * Runs the versus screen as one timed sequence. Awake parks both panels outside, OnShow fills the
 * player's panel, slides both in, waits and calls Hide, and OnHide slides them out again. The
 * slides are not awaited; the fixed waits beside them set the pace, so the durations have to be
 * changed together.
 */
#include "game/UI/ScreenSpace/UIArenaLevelStart.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/ScreenSpace/UICompetitor.h"

namespace game {

ENGINE_REGISTER_TYPE(UIArenaLevelStart)

namespace {

struct LevelStartState final : engine::EngineModule {
    explicit LevelStartState(engine::Engine&) {}
    std::function<void(UICompetitor&)> fillPlayerCompetitor;
};

// Null for a missing panel or one whose transform is not a RectTransform; the callers then skip
// that panel.
engine::RectTransform* RectOf(UICompetitor* competitor) {
    return competitor ? dynamic_cast<engine::RectTransform*>(competitor->transform()) : nullptr;
}

// Changes x alone, so the height chosen in content is kept.
void SetAnchoredX(engine::RectTransform* rect, float x) {
    if (!rect) return;
    engine::Vector2 position = rect->AnchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
}

} // namespace

void UIArenaLevelStart::DeclareFields(engine::FieldSet<UIArenaLevelStart>& fields) {
    fields.Add("_playerCompetitor", &UIArenaLevelStart::_playerCompetitor)
        .Required()
        .Add("_rivalCompetitor", &UIArenaLevelStart::_rivalCompetitor)
        .Required();
}

void UIArenaLevelStart::SetFillPlayerCompetitor(std::function<void(UICompetitor&)> fill) {
    engine::Engine::Current().Module<LevelStartState>().fillPlayerCompetitor = std::move(fill);
}

void UIArenaLevelStart::Awake() {
    UIScreenSpaceCanvas::Awake();
    SetAnchoredX(RectOf(_playerCompetitor.Get()), -OutsideX);
    SetAnchoredX(RectOf(_rivalCompetitor.Get()), OutsideX);
}

// Starts both tweens and returns at once. Each panel is handled by itself, so one that is missing
// does not stop the other.
void UIArenaLevelStart::Slide(float playerX, float rivalX, engine::Ease ease) {
    if (engine::RectTransform* player = RectOf(_playerCompetitor.Get()))
        engine::DOAnchorPosX(player, playerX, SlideDuration).SetEase(ease);
    if (engine::RectTransform* rival = RectOf(_rivalCompetitor.Get()))
        engine::DOAnchorPosX(rival, rivalX, SlideDuration).SetEase(ease);
}

engine::Routine UIArenaLevelStart::OnShow() {
    // A copy: filling may replace the one stored.
    if (auto fill = engine::Engine::Current().Module<LevelStartState>().fillPlayerCompetitor;
        fill && _playerCompetitor)
        fill(*_playerCompetitor);
    // The panels come to rest at -80 and 80, on either side of their anchors.
    Slide(-InsideX, InsideX, engine::Ease::OutBack);
    // Counted from the start of the slide: of the 4 s, 0.5 s go to sliding in and 3.5 s are left
    // at rest.
    co_yield engine::Routines::WaitForSeconds(StayDuration);
    Hide();
}

engine::Routine UIArenaLevelStart::OnHide() {
    Slide(-OutsideX, OutsideX, engine::Ease::InBack);
    // Twice the slide's 0.5 s, so the panels are out before this routine ends.
    co_yield engine::Routines::WaitForSeconds(HiddenWait);
}

} // namespace game
