/*
 * Builds a volume tween by handing Tweens::ToProperty a getter, a setter, the end volume and the
 * duration.
 */
#include "engine/tween/AudioSourceTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween DOFade(AudioSource* source, float endVolume, float duration) {
    return Tweens::ToProperty<AudioSource, float>(
        source, [](const AudioSource& s) { return s.Volume(); },
        [](AudioSource& s, const float& volume) { s.SetVolume(volume); }, endVolume, duration);
}

} // namespace engine
