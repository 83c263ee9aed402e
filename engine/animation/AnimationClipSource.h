#pragma once

#include <vector>

namespace engine {

class AnimationClip;

// A component that plays clips of its own: tools ask it which.
class IAnimationClipSource {
public:
    virtual ~IAnimationClipSource() = default;
    virtual void GetAnimationClips(std::vector<AnimationClip*>& results) = 0;
};

} // namespace engine
