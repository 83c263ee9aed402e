/*
 * Numbers the action kinds explicitly and pairs each one with its text name, so that code handling
 * enums generically can convert between the two.
 */
#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace orvane {

// The kinds of action a character can play on its controller's actions layer.
enum class CharacterActionAnimation : std::int32_t {
    // The values are fixed by hand, so inserting or reordering entries must not shift a number
    // that is already stored.
    Light = 0,
    Heavy = 1,
    Accurate = 2,
    Spin = 3,
    Ground = 4,
    Aerial = 5,
    ThrowItem = 6,
    ThrowMagic = 7,
    UseItem = 8,
    UseMagic = 9,
    Charge = 10,
    Jump = 11,
    Roll = 12,
    Dash = 13,
    JumpAttack = 14,
    JumpBack = 15,
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::CharacterActionAnimation> {
    using A = orvane::CharacterActionAnimation;
    // The size is written out: a new action needs its own pair and a larger count. A count too
    // large would leave trailing pairs with value 0 and an empty name.
    static constexpr std::array<std::pair<A, std::string_view>, 16> values{{
        {A::Light, "Light"},
        {A::Heavy, "Heavy"},
        {A::Accurate, "Accurate"},
        {A::Spin, "Spin"},
        {A::Ground, "Ground"},
        {A::Aerial, "Aerial"},
        {A::ThrowItem, "ThrowItem"},
        {A::ThrowMagic, "ThrowMagic"},
        {A::UseItem, "UseItem"},
        {A::UseMagic, "UseMagic"},
        {A::Charge, "Charge"},
        {A::Jump, "Jump"},
        {A::Roll, "Roll"},
        {A::Dash, "Dash"},
        {A::JumpAttack, "JumpAttack"},
        {A::JumpBack, "JumpBack"},
    }};
};
