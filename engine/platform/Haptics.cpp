/*
 * Works on the current engine's module, whose two flags together decide whether a preset is
 * recorded.
 */
#include "engine/platform/Haptics.h"

namespace engine {

void Haptics::Initialize() {
    Current()._initialized = true;
}

bool Haptics::IsInitialized() {
    return Current()._initialized;
}

void Haptics::SetHapticsActive(bool active) {
    Current()._active = active;
}

bool Haptics::HapticsActive() {
    return Current()._active;
}

bool Haptics::PlayPreset(HapticPreset preset) {
    Haptics& haptics = Current();
    // A refused preset is dropped, not kept for later.
    if (!haptics._initialized || !haptics._active) return false;
    haptics._played.push_back(preset);
    return true;
}

} // namespace engine
