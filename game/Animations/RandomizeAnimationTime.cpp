/*
 * Gives an object's animator a random phase and pace once, in Start; an object without an animator
 * is left alone.
 */
#include "game/Animations/RandomizeAnimationTime.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace game {

ENGINE_REGISTER_TYPE(RandomizeAnimationTime)

void RandomizeAnimationTime::Start() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    animator->Play(state.fullPathHash, 0, engine::Random::Range(0.f, 1.f));
    // Differing speeds make copies keep drifting apart.
    animator->SetSpeed(engine::Random::Range(0.9f, 1.1f));
}

} // namespace game
