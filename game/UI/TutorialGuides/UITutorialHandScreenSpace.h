#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

// A hand on an interface button that waits until the player has pressed it a given number of
// times. It is active only while it waits; a button hidden for the rest of the game is shown for
// the wait and hidden again after it.
class UITutorialHandScreenSpace : public engine::Behaviour {
    ENGINE_OBJECT(UITutorialHandScreenSpace, engine::Behaviour)
public:
    static constexpr float FadeInDuration = 0.3f;

    UITutorialHandScreenSpace() = default;
    static void DeclareFields(engine::FieldSet<UITutorialHandScreenSpace>& fields);

    // Finishes once the button has been pressed `numberOfClickRequired` times (a count of 0 or
    // less on the first press), at once without showing the hand when the button is not
    // interactable. A wait still running is stopped first.
    engine::RoutineHandle ShowTapButton(engine::Button* button, int numberOfClickRequired);
    // Places and sizes the hand on the target.
    void SnapTo(engine::RectTransform* target);
    // Ends a running wait as its last press would: the hand hides and lets go of the button.
    void Stop();
    bool IsWaiting() const { return _waiting && *_waiting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static engine::Routine Wait(std::shared_ptr<bool> waiting);
    engine::RectTransform* OwnRect();
    void OnButtonClick();
    void EndWait();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _buttonRectTransform;
    engine::Ref<engine::Button> _button;
    engine::EventToken _clickToken = 0;
    bool _buttonWasActive = true;
    int _remainingClicks = 0;
    // Shared with the wait routine of the current call; a new call makes a new flag.
    std::shared_ptr<bool> _waiting;
};

} // namespace game
