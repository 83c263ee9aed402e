#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include <functional>

namespace game {

class UICompetitor;

// The versus screen: the player's panel slides in from the left and the rival's from the right,
// they stay for 4 s, and the screen hides itself, sliding them out.
class UIArenaLevelStart : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIArenaLevelStart, UIScreenSpaceCanvas)
public:
    static constexpr float OutsideX = 1000.f;
    static constexpr float InsideX = 80.f;
    static constexpr float SlideDuration = 0.5f;
    static constexpr float StayDuration = 4.f;
    static constexpr float HiddenWait = 1.f;

    UIArenaLevelStart() = default;
    static void DeclareFields(engine::FieldSet<UIArenaLevelStart>& fields);

    UICompetitor* PlayerCompetitor() const { return _playerCompetitor.Get(); }
    UICompetitor* RivalCompetitor() const { return _rivalCompetitor.Get(); }

    // How the screen fills the player's panel from the running match's player as it shows: the
    // arena match sets it; none leaves the panel as placed. The rival's panel is not filled.
    static void SetFillPlayerCompetitor(std::function<void(UICompetitor&)> fill);

protected:
    void Awake() override;
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    void Slide(float playerX, float rivalX, engine::Ease ease);

    engine::Ref<UICompetitor> _playerCompetitor;
    engine::Ref<UICompetitor> _rivalCompetitor;
};

} // namespace game
