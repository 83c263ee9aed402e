/*
 * Registers the clip type, binds its field names to its members and guards the length against
 * unusable values.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Codec.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip)

void AnimationClip::DeclareFields(FieldSet<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::_length)
        .Add("frameRate", &AnimationClip::_frameRate)
        .Add("wrapMode", &AnimationClip::_wrapMode)
        .Add("loop", &AnimationClip::_loop)
        .Add("legacy", &AnimationClip::_legacy);
}

void AnimationClip::SetLength(float seconds) {
    // The negated comparison also refuses NaN, which a plain "seconds < 0" would let through; zero
    // is accepted.
    if (!(seconds >= 0.f) || std::isinf(seconds)) throw ArgumentOutOfRangeException("seconds");
    _length = seconds;
}

} // namespace engine
