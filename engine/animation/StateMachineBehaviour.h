#pragma once

#include "engine/core/Asset.h"
#include "engine/core/StringHash.h"

#include <string_view>

namespace engine {

class Animator;

// What an animator reports of one state of a layer.
struct AnimatorStateInfo {
    int fullPathHash = 0;  // hash of "LayerName.StateName"
    int shortNameHash = 0; // hash of "StateName"
    int tagHash = 0;
    // Seconds one pass takes at the state's speed and speed multiplier (infinite when they are 0).
    float length = 0.f;
    // Passes done: the whole part counts loops.
    float normalizedTime = 0.f;
    float speed = 0.f;
    float speedMultiplier = 0.f;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    bool IsName(std::string_view name) const {
        const int hash = StringHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
    bool IsTag(std::string_view tag) const { return StringHash(tag) == tagHash; }
};

// Code attached to a state of an animator controller, told when an animator enters and leaves
// that state. Each animator works on its own copies of its controller's behaviours, so their
// fields are per animator. Content makes them as assets and names them from the state.
class StateMachineBehaviour : public Asset {
    ENGINE_OBJECT(StateMachineBehaviour, Asset)
public:
    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

protected:
    StateMachineBehaviour() = default;
};

} // namespace engine
