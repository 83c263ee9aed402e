#pragma once

#include "engine/core/Codec.h"
#include "orvane/UI/UICanvasElement.h"

#include <array>
#include <climits>
#include <string_view>
#include <utility>

namespace game {

// Plays a haptic preset when the button or toggle it is bound to fires, while its screen is
// shown and once the screen has had three frames to settle (a toggle set up by its screen fires
// without a finger). Whether the device vibrates at all is the player's setting.
class UIHaptic : public orvane::UICanvasElement {
    ENGINE_OBJECT(UIHaptic, orvane::UICanvasElement)
public:
    enum class HapticTypes {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None,
    };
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
    HapticTypes _type = HapticTypes::Selection;
    int _startFrame = INT_MAX;
    bool _disabled = false;
};

} // namespace game

template <>
struct engine::EnumNames<game::UIHaptic::HapticTypes> {
    static constexpr std::array<std::pair<game::UIHaptic::HapticTypes, std::string_view>, 10> values{{
        {game::UIHaptic::HapticTypes::Selection, "Selection"},
        {game::UIHaptic::HapticTypes::Success, "Success"},
        {game::UIHaptic::HapticTypes::Warning, "Warning"},
        {game::UIHaptic::HapticTypes::Failure, "Failure"},
        {game::UIHaptic::HapticTypes::LightImpact, "LightImpact"},
        {game::UIHaptic::HapticTypes::MediumImpact, "MediumImpact"},
        {game::UIHaptic::HapticTypes::HeavyImpact, "HeavyImpact"},
        {game::UIHaptic::HapticTypes::RigidImpact, "RigidImpact"},
        {game::UIHaptic::HapticTypes::SoftImpact, "SoftImpact"},
        {game::UIHaptic::HapticTypes::None, "None"},
    }};
};
