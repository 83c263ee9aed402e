#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace engine {

// The source's volume; targets the source and dies with it. None for a missing source.
Tween DOFade(AudioSource* source, float endVolume, float duration);

} // namespace engine
