#pragma once

#include "engine/core/Codec.h"
#include "engine/platform/Haptics.h"
#include "orvane/UI/UICanvasElement.h"

#include <climits>
#include <optional>

namespace game {

// Plays a haptic preset when the button or toggle it is bound to fires, while its screen is
// shown and once the screen has had three frames to settle (a toggle set up by its screen fires
// without a finger). Whether the device vibrates at all is the player's setting.
class UIHaptic : public orvane::UICanvasElement {
    ENGINE_OBJECT(UIHaptic, orvane::UICanvasElement)
public:
    static constexpr int SettleFrames = 3;

    UIHaptic() = default;
    static void DeclareFields(engine::FieldSet<UIHaptic>& fields);

    void Haptic();
    void Haptic(bool isOn);
    bool Disabled() const { return _disabled; }

protected:
    void Awake() override;
    void OnCanvasShown() override;
    void OnCanvasHidden() override;

private:
    // None plays nothing.
    std::optional<engine::HapticPreset> _type = engine::HapticPreset::Selection;
    int _startFrame = INT_MAX;
    bool _disabled = false;
};

} // namespace game
