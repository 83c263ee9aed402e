#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// Shrinks a button while a finger holds it and springs it back on release, on unscaled time so
// that it answers while the game is paused. A finger dragged off releases it; coming back while
// still down presses it again. A button that is not interactable does not shrink.
class UIButtonAnimationFX : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
    ENGINE_OBJECT(UIButtonAnimationFX, engine::Behaviour)
public:
    static constexpr float PressDuration = 0.15f;
    static constexpr float ReleaseDuration = 0.75f;

    UIButtonAnimationFX() = default;
    static void DeclareFields(engine::FieldSet<UIButtonAnimationFX>& fields);

    bool IsPressed() const { return _isPressed; }
    // Ignored when unchanged; otherwise replaces the running scale animation.
    void SetIsPressed(bool pressed);
    bool IsPointerDown() const { return _isPointerDown; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> _root;
    float _scaleWhenPressed = 0.85f;
    engine::Ref<engine::Button> _button;
    bool _isPressed = false;
    bool _isPointerDown = false;
};

} // namespace game
