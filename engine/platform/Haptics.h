#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Engine.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The haptics library's preset patterns.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

template <>
struct EnumNames<HapticPreset> {
    static constexpr std::array<std::pair<HapticPreset, std::string_view>, 9> values{{
        {HapticPreset::Selection, "Selection"},
        {HapticPreset::Success, "Success"},
        {HapticPreset::Warning, "Warning"},
        {HapticPreset::Failure, "Failure"},
        {HapticPreset::LightImpact, "LightImpact"},
        {HapticPreset::MediumImpact, "MediumImpact"},
        {HapticPreset::HeavyImpact, "HeavyImpact"},
        {HapticPreset::RigidImpact, "RigidImpact"},
        {HapticPreset::SoftImpact, "SoftImpact"},
    }};
};

// Stand-in for the haptics library: once initialised and while switched on, every preset played
// is kept in order, as the device would have felt it; otherwise playing does nothing.
class Haptics final : public EngineModule {
public:
    explicit Haptics(Engine&) {}

    static Haptics& Current() { return Engine::Current().Module<Haptics>(); }

    static void Initialize();
    static bool IsInitialized();
    // On by default.
    static void SetHapticsActive(bool active);
    static bool HapticsActive();
    // Played only when initialised and on; answers whether it was.
    static bool PlayPreset(HapticPreset preset);

    const std::vector<HapticPreset>& Played() const { return _played; }

private:
    bool _initialized = false;
    bool _active = true;
    std::vector<HapticPreset> _played;
};

} // namespace engine
