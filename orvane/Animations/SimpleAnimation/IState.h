#pragma once

#include "engine/animation/WrapMode.h"

#include <string>

namespace engine {
class AnimationClip;
}

namespace orvane {

// One state of the clip player's mixer, as its handles show it. Every operation raises
// InvalidOperationException "This StateHandle is not valid" once the state is gone.
class IState {
public:
    virtual ~IState() = default;

    virtual bool IsValid() const = 0;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual float time() const = 0;
    virtual void SetTime(float value) = 0;
    virtual float normalizedTime() const = 0;
    virtual void SetNormalizedTime(float value) = 0;
    virtual float speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    virtual std::string name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual float weight() const = 0;
    virtual void SetWeight(float value) = 0;
    virtual float length() const = 0;
    virtual engine::AnimationClip* clip() const = 0;
    virtual engine::WrapMode wrapMode() const = 0;
};

} // namespace orvane
