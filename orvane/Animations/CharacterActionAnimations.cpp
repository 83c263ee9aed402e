/*
 * Resolves a clip or its timing from either a state hash or a field name. Two constant tables of
 * member pointers tie the names to the fields, so both lookups are plain scans over the same
 * object. Channel states have a clip but no timing of their own, so the hash lookup redirects them
 * before it scans. Lookups that find nothing return a shared empty item or a null clip.
 */
#include "orvane/Animations/CharacterActionAnimations.h"

#include "engine/core/StringHash.h"
#include "orvane/Animations/CharacterAnimatorHash.h"

#include <cstdint>

namespace orvane {

namespace {

using Self = CharacterActionAnimations;
using Item = CharacterActionAnimations::Item;

// Ties one item field to its name and to the hash of that name; the member pointer lets one static
// table serve every instance.
struct ItemField {
    std::string_view name;
    std::int32_t hash;
    Item Self::*item;
};

// The field's identifier supplies the text, the hash and the member pointer together, so they
// cannot drift apart. Renaming a field therefore also changes the state hash it answers to.
#define ORVANE_ITEM(field)                                                                                   \
    ItemField {                                                                                              \
#field, engine::StringHash(#field), &Self::field                                                     \
    }
constexpr ItemField kItemFields[] = {
    ORVANE_ITEM(LightHold),    ORVANE_ITEM(Light1),    ORVANE_ITEM(Light2),     ORVANE_ITEM(Light3),
    ORVANE_ITEM(HeavyHold),    ORVANE_ITEM(Heavy1),    ORVANE_ITEM(Heavy2),     ORVANE_ITEM(Heavy3),
    ORVANE_ITEM(AccurateHold), ORVANE_ITEM(Accurate1), ORVANE_ITEM(Accurate2),  ORVANE_ITEM(Accurate3),
    ORVANE_ITEM(SpinHold),     ORVANE_ITEM(Spin),      ORVANE_ITEM(GroundHold), ORVANE_ITEM(Ground),
    ORVANE_ITEM(AerialHold),   ORVANE_ITEM(Aerial),    ORVANE_ITEM(ThrowMagic), ORVANE_ITEM(UseMagic),
    ORVANE_ITEM(ThrowItem),    ORVANE_ITEM(UseItem),   ORVANE_ITEM(Jump),       ORVANE_ITEM(JumpAttack),
    ORVANE_ITEM(JumpBack),     ORVANE_ITEM(Roll),      ORVANE_ITEM(Dash),       ORVANE_ITEM(Charge),
};
#undef ORVANE_ITEM

// These fields hold bare clips without timing, so they carry no hash and can be found only by
// name.
struct ClipField {
    std::string_view name;
    engine::Ref<engine::AnimationClip> Self::*clip;
};

constexpr ClipField kClipFields[] = {
    {"CastHold", &Self::CastHold},
    {"SpinChannel", &Self::SpinChannel},
    {"ThrowMagicChannel", &Self::ThrowMagicChannel},
    {"UseMagicChannel", &Self::UseMagicChannel},
    {"UseItemChannel", &Self::UseItemChannel},
};

} // namespace

void CharacterActionAnimations::Item::DeclareFields(engine::FieldSet<Item>& fields) {
    fields.Add("Clip", &Item::Clip)
        .Add("Ratio", &Item::Ratio)
        .Add("PauseProceduralAnimations", &Item::PauseProceduralAnimations);
}

void CharacterActionAnimations::DeclareFields(engine::FieldSet<CharacterActionAnimations>& fields) {
    fields.Add("LightHold", &Self::LightHold)
        .Add("Light1", &Self::Light1)
        .Add("Light2", &Self::Light2)
        .Add("Light3", &Self::Light3)
        .Add("HeavyHold", &Self::HeavyHold)
        .Add("Heavy1", &Self::Heavy1)
        .Add("Heavy2", &Self::Heavy2)
        .Add("Heavy3", &Self::Heavy3)
        .Add("AccurateHold", &Self::AccurateHold)
        .Add("Accurate1", &Self::Accurate1)
        .Add("Accurate2", &Self::Accurate2)
        .Add("Accurate3", &Self::Accurate3)
        .Add("SpinHold", &Self::SpinHold)
        .Add("Spin", &Self::Spin)
        .Add("GroundHold", &Self::GroundHold)
        .Add("Ground", &Self::Ground)
        .Add("AerialHold", &Self::AerialHold)
        .Add("Aerial", &Self::Aerial)
        .Add("ThrowMagic", &Self::ThrowMagic)
        .Add("UseMagic", &Self::UseMagic)
        .Add("ThrowItem", &Self::ThrowItem)
        .Add("UseItem", &Self::UseItem)
        .Add("CastHold", &Self::CastHold)
        .Add("SpinChannel", &Self::SpinChannel)
        .Add("ThrowMagicChannel", &Self::ThrowMagicChannel)
        .Add("UseMagicChannel", &Self::UseMagicChannel)
        .Add("UseItemChannel", &Self::UseItemChannel)
        .Add("Jump", &Self::Jump)
        .Add("JumpAttack", &Self::JumpAttack)
        .Add("JumpBack", &Self::JumpBack)
        .Add("Roll", &Self::Roll)
        .Add("Dash", &Self::Dash)
        .Add("Charge", &Self::Charge);
}

const CharacterActionAnimations::Item& CharacterActionAnimations::Empty() {
    // One static instance is shared by all callers, so the returned reference stays valid. Ratio 1
    // makes a duration divided by it come out unchanged.
    static const Item empty(nullptr, 1.f);
    return empty;
}

const CharacterActionAnimations::Item& CharacterActionAnimations::GetInfo(int id) const {
    // Channel states are missing from the item table, so without these cases they would fall
    // through to the empty item and lose their base action's ratio and pause flag.
    switch (id) {
    case CharacterAnimatorHash::SpinChannel:
        return Spin;
    case CharacterAnimatorHash::ThrowMagicChannel:
        return ThrowMagic;
    case CharacterAnimatorHash::UseMagicChannel:
        return UseMagic;
    case CharacterAnimatorHash::UseItemChannel:
        return UseItem;
    default:
        break;
    }
    for (const ItemField& field : kItemFields)
        if (field.hash == id) return this->*field.item;
    // An unknown id is not an error: callers always get a usable reference and need no null check.
    return Empty();
}

engine::AnimationClip* CharacterActionAnimations::GetClip(std::string_view name) const {
    for (const ItemField& field : kItemFields)
        if (field.name == name) return (this->*field.item).Clip.Get();
    // Reached only when no item has the name. A matching item returns above even if its clip is
    // unset, which gives null.
    for (const ClipField& field : kClipFields)
        if (field.name == name) return (this->*field.clip).Get();
    return nullptr;
}

} // namespace orvane
