#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/UI/UICanvasElement.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

class ButtonPlus;

// Keeps its button blocked for a moment after its screen is shown, draining a fill meanwhile.
class UIDelayButton : public orvane::UICanvasElement {
    ENGINE_OBJECT(UIDelayButton, orvane::UICanvasElement)
public:
    UIDelayButton() = default;
    static void DeclareFields(engine::FieldSet<UIDelayButton>& fields);

    void SetInteractable(bool interactable);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float _delay = 1.f;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Button> _button;
    engine::Ref<ButtonPlus> _buttonPlus;
};

} // namespace game
