#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace orvane {
class ColorOverTime;
class RotationOverTime;
} // namespace orvane

namespace game {

class ButtonPlus;

// A HUD button that can be blocked by several callers at once and highlighted by a turning
// icon and a colour flash.
class UIReadyButton : public engine::Behaviour {
    ENGINE_OBJECT(UIReadyButton, engine::Behaviour)
public:
    UIReadyButton() = default;
    static void DeclareFields(engine::FieldSet<UIReadyButton>& fields);

    // The button takes taps only while nobody blocks it.
    void RegisterBlock();
    void UnregisterBlock();
    void ResetBlock();
    int BlockCount() const { return _blockCount; }

    void SetHighlight(bool value);
    // Bound to the button: a tap ends the highlight.
    void OnClick();

protected:
    void Awake() override;

private:
    engine::Ref<orvane::RotationOverTime> _iconRotationOverTime;
    engine::Ref<orvane::ColorOverTime> _flashColorOverTime;
    engine::Ref<ButtonPlus> _buttonPlus;
    int _blockCount = 0;
};

} // namespace game
