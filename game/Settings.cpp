#include "game/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Preferences.h"

namespace game {

ENGINE_REGISTER_TYPE(Settings)

namespace {

bool Switch(const char* key) {
    return engine::Preferences::GetInt(key, 1) != 0;
}

void SetSwitch(const char* key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
}

} // namespace

void Settings::DeclareFields(engine::FieldSet<Settings>& fields) {
    fields.Add("_audioMixer", &Settings::_audioMixer);
}

bool Settings::UseMusic() const {
    return Switch(MusicSaveString);
}
void Settings::SetUseMusic(bool value) {
    SetSwitch(MusicSaveString, value);
}
bool Settings::UseSFX() const {
    return Switch(SFXSaveString);
}
void Settings::SetUseSFX(bool value) {
    SetSwitch(SFXSaveString, value);
}
bool Settings::UseHaptics() const {
    return Switch(HapticSaveString);
}
void Settings::SetUseHaptics(bool value) {
    SetSwitch(HapticSaveString, value);
}

void Settings::SetMixer(const char* parameter, float decibels) const {
    if (_audioMixer) _audioMixer->SetFloat(parameter, decibels);
}

void Settings::SetChangingLevelSounds(bool useSound) {
    if (useSound) {
        SetMixer("Background", UseMusic() ? -20.f : -80.f);
        SetMixer("Player", 10.f);
        SetMixer("NPC", 0.f);
    } else {
        SetMixer("Background", -80.f);
        SetMixer("Player", -80.f);
        SetMixer("NPC", -80.f);
    }
}

} // namespace game
