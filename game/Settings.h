#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
}

namespace game {

// The player's switches for music, sound effects and haptics, kept in the preference store, and
// the level sounds muted while a level loads.
class Settings : public engine::Behaviour {
    ENGINE_OBJECT(Settings, engine::Behaviour)
public:
    static constexpr const char* MusicSaveString = "UseMusic";
    static constexpr const char* SFXSaveString = "UseSFX";
    static constexpr const char* HapticSaveString = "UseHaptics";
    static constexpr const char* GraphicSaveString = "GraphicType";

    Settings() = default;
    static void DeclareFields(engine::FieldSet<Settings>& fields);

    // On unless switched off (stored 1 or 0); writing stores the switch only.
    bool UseMusic() const;
    void SetUseMusic(bool value);
    bool UseSFX() const;
    void SetUseSFX(bool value);
    bool UseHaptics() const;
    void SetUseHaptics(bool value);

    // Off: the background music, the player's and the other units' sounds all at -80 dB; on:
    // music at -20 dB (-80 while switched off), the player's at +10 dB, the others' at 0 dB.
    void SetChangingLevelSounds(bool useSound);

private:
    void SetMixer(const char* parameter, float decibels) const;

    engine::Ref<engine::AudioMixer> _audioMixer;
};

} // namespace game
