#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/tween/Sequence.h"

#include <array>
#include <cstdint>

namespace engine {
class CanvasGroup;
}

namespace orvane {

// A popup: its content fades in while shrinking from 110 % to 100 %, and fades out while growing
// back, over TransitionDuration of real time (so it plays while the game time is stopped), driven
// by a four-state machine with a hook for each state. The transitions act on the first canvas
// group found on the content or below it, and on the content's own scale. A new Show or Hide ends
// the transition still running, so the popup always ends in the state asked last. With
// `_forceFullscreen`, the popup's rectangle is stretched over the safe root canvas each time it
// starts showing (measured as if its scale were 1).
class UIPopup : public engine::Behaviour {
    ENGINE_OBJECT(UIPopup, engine::Behaviour)
public:
    enum class DisplayStateType : std::int32_t { Hidden = 0, Showing = 1, Shown = 2, Hiding = 3 };

    static constexpr float TransitionDuration = 0.16666667f;
    static constexpr float HiddenScale = 1.1f;
    static constexpr float ShownScale = 1.0f;

    UIPopup() = default;
    static void DeclareFields(engine::FieldSet<UIPopup>& fields);

    DisplayStateType DisplayState() const { return _displayState; }
    // By default: the content is not (is) active in the hierarchy.
    virtual bool CanShow() const;
    virtual bool CanHide() const;

    void Show();
    void Hide();
    // Hides at once: OnHiding then OnHidden run in the call.
    void HideInstant();

    // Each ends at once when its state already holds, else checks once a frame.
    engine::Routine WaitForShownCoroutine();
    engine::Routine WaitForHidingCoroutine();
    engine::Routine WaitForHiddenCoroutine();
    // The same conditions, checked once per pass of the main loop.
    engine::Task<void> WaitForShownAsync();
    engine::Task<void> WaitForHidingAsync();

protected:
    virtual void OnShowing() {}
    virtual void OnShown() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}
    void Awake() override;

private:
    void SetDisplayState(DisplayStateType state);
    engine::CanvasGroup* ContentGroup() const;
    void StartTransition(float alpha, float scale, DisplayStateType endState);
    void FitFullscreen();

    engine::Ref<engine::SceneObject> _content;
    bool _forceFullscreen = false;
    std::array<engine::Vector3, 4> _rootWorldCorners{};
    std::array<engine::Vector3, 4> _thisWorldCorners{};
    DisplayStateType _displayState = DisplayStateType::Hidden;
    engine::Sequence _sequence;
};

} // namespace orvane
