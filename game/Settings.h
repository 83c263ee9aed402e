#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class AudioMixer;
}

namespace game {

// The player's switches for music, sound effects and haptics, kept in the preference store and
// applied at start; the graphics presets; the mixer's levels, with the level sounds muted while
// a level loads; and the interface language.
class Settings : public engine::Behaviour {
    ENGINE_OBJECT(Settings, engine::Behaviour)
public:
    enum class GraphicsQualityType { Eco = 0, Normal = 1, High = 2 };

    static constexpr const char* MusicSaveString = "UseMusic";
    static constexpr const char* SFXSaveString = "UseSFX";
    static constexpr const char* HapticSaveString = "UseHaptics";
    static constexpr const char* GraphicSaveString = "GraphicType";
    static constexpr const char* GraphicsQualityMetadataKey = "graphics_quality";

    // Remote switch: start every run in the Eco preset once remote settings are ready.
    static const services::RemoteConfig::ParameterBoolean& EcoModeByDefault();

    Settings() = default;
    static void DeclareFields(engine::FieldSet<Settings>& fields);

    // On unless switched off (stored 1 or 0); writing stores the switch only.
    bool UseMusic() const;
    void SetUseMusic(bool value);
    bool UseSFX() const;
    void SetUseSFX(bool value);
    bool UseHaptics() const;
    void SetUseHaptics(bool value);

    // Always reads High. Writing Eco or Normal reports it to crash reports, stores it under
    // "GraphicType" and raises GraphicsQualityChanged; writing High does nothing.
    GraphicsQualityType GraphicsQuality() const { return GraphicsQualityType::High; }
    void SetGraphicsQuality(GraphicsQualityType value);

    // Store the switch and apply it: music at -20 dB or -80 dB, effects at 0 dB or -80 dB,
    // haptics on or off.
    void SetMusic(bool useMusic);
    void SetSFX(bool useSFX);
    void SetHaptic(bool useHaptics);
    // High: the HD resolution at 300 frames per second with hard shadows; Normal: the SD
    // resolution, the same otherwise; Eco: SD at 45 frames per second without shadows. Vertical
    // sync goes off. NotImplementedException for any other value.
    void SetGraphics(GraphicsQualityType type);
    // Off: the background music, the player's and the other units' sounds all at -80 dB; on:
    // music at -20 dB (-80 while switched off), the player's at +10 dB, the others' at 0 dB.
    void SetChangingLevelSounds(bool useSound);
    // Makes the language of that code current, unless it already is.
    void ChangeCurrentLanguage(const std::string& languageCode);

    // The screen as it was at creation, its width capped at 1080 (not on an iPhone).
    const engine::Resolution& HDResolution() const { return _hdResolution; }
    // Two thirds of HD's height, at least 1334, at HD's aspect.
    const engine::Resolution& SDResolution() const { return _sdResolution; }

    engine::Event<Settings*, GraphicsQualityType>& GraphicsQualityChanged() {
        return _graphicsQualityChanged;
    }
    engine::Event<Settings*, std::string>& CurrentLanguageChanged() { return _currentLanguageChanged; }

    // The HD and SD resolutions of a screen.
    static std::pair<engine::Resolution, engine::Resolution>
    ComputeResolutions(const engine::Resolution& screen, bool isIPhone);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetMixer(const char* parameter, float decibels) const;
    void OnRemoteConfigReady();

    engine::Ref<engine::AudioMixer> _audioMixer;
    engine::Resolution _hdResolution;
    engine::Resolution _sdResolution;
    engine::EventToken _remoteConfigReadyToken = 0;
    bool _subscribedToRemoteConfig = false;
    engine::Event<Settings*, GraphicsQualityType> _graphicsQualityChanged;
    engine::Event<Settings*, std::string> _currentLanguageChanged;
};

} // namespace game

template <>
struct engine::EnumNames<game::Settings::GraphicsQualityType> {
    using G = game::Settings::GraphicsQualityType;
    static constexpr std::array<std::pair<G, std::string_view>, 3> values{{
        {G::Eco, "Eco"},
        {G::Normal, "Normal"},
        {G::High, "High"},
    }};
};
