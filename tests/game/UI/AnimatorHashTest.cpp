/*
 * Checks that the ids kept for animator parameters equal the engine's own hashes of those names,
 * and that two similar names differ.
 */
#include "game/UI/AnimatorHash.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimatorHashTest, IdsAreTheAnimatorsHashesOfTheParameterNames) {
    EXPECT_EQ(game::AnimatorHash::Speed, engine::Animator::StringToHash("Speed"));
    EXPECT_EQ(game::AnimatorHash::StrafingZ, engine::Animator::StringToHash("StrafingZ"));
    EXPECT_NE(game::AnimatorHash::StrafingX, game::AnimatorHash::StrafingZ);
}

} // namespace
