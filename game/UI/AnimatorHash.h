/*
 * Computes animator parameter ids from their names at compile time, so animation code can pass an
 * integer instead of hashing a string on each call. There is no state and no order of use: each
 * constant depends on its own literal alone, and the header can be included anywhere because
 * static constexpr members are implicitly inline.
 */
#pragma once

#include "engine/core/StringHash.h"

#include <cstdint>

namespace game {

// The animator parameter ids the game's animations use, each the animator's hash of its name.
struct AnimatorHash {
    // The literal is what has to match the parameter in the animator; the C++ name is free. A
    // misspelt literal still compiles and simply yields another id.
    static constexpr std::int32_t Activated = engine::StringHash("Activated");
    static constexpr std::int32_t Blend = engine::StringHash("Blend");
    static constexpr std::int32_t Charge = engine::StringHash("Charge");
    static constexpr std::int32_t Checking = engine::StringHash("Checking");
    static constexpr std::int32_t Die = engine::StringHash("Die");
    static constexpr std::int32_t Display = engine::StringHash("Display");
    static constexpr std::int32_t Empty = engine::StringHash("Empty");
    static constexpr std::int32_t Ground = engine::StringHash("Ground");
    static constexpr std::int32_t Hide = engine::StringHash("Hide");
    static constexpr std::int32_t Hit = engine::StringHash("Hit");
    static constexpr std::int32_t Idle = engine::StringHash("Idle");
    static constexpr std::int32_t IsMining = engine::StringHash("IsMining");
    // IsMoving, Move and MoveSpeed are separate parameters; a shared beginning gives their ids no
    // relation.
    static constexpr std::int32_t IsMoving = engine::StringHash("IsMoving");
    static constexpr std::int32_t Move = engine::StringHash("Move");
    static constexpr std::int32_t MoveSpeed = engine::StringHash("MoveSpeed");
    static constexpr std::int32_t MiningSpeed = engine::StringHash("MiningSpeed");
    static constexpr std::int32_t Press = engine::StringHash("Press");
    static constexpr std::int32_t Roll = engine::StringHash("Roll");
    static constexpr std::int32_t Show = engine::StringHash("Show");
    static constexpr std::int32_t Speed = engine::StringHash("Speed");
    static constexpr std::int32_t StrafingX = engine::StringHash("StrafingX");
    static constexpr std::int32_t StrafingZ = engine::StringHash("StrafingZ");
    static constexpr std::int32_t Twist = engine::StringHash("Twist");
    static constexpr std::int32_t Unlock = engine::StringHash("Unlock");
};

} // namespace game
