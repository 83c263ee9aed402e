#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace orvane {

// A character's action clips, one per state of its controller's actions layer, with the timing
// of each: the combo steps, held forms and single actions as items, the channel and cast clips as
// plain clips (they take their base action's timing).
class CharacterActionAnimations {
public:
    // One action clip with its timing.
    struct Item {
        engine::Ref<engine::AnimationClip> Clip;
        // The part of the clip's length that a requested action duration covers.
        float Ratio = 0.5f;
        // While the action plays, procedural animation (head tracking) is paused.
        bool PauseProceduralAnimations = false;

        Item() = default;
        Item(engine::AnimationClip* clip, float ratio) : Clip(clip), Ratio(ratio) {}
        operator engine::AnimationClip*() const { return Clip.Get(); }

        static void DeclareFields(engine::FieldSet<Item>& fields);
    };

    static void DeclareFields(engine::FieldSet<CharacterActionAnimations>& fields);

    // The answer for every state without an item: no clip, ratio 1, no pause.
    static const Item& Empty();

    // The item of the state whose name hash is `id`; a channel state answers with its base
    // action's item; any other state (CastHold included) with Empty.
    const Item& GetInfo(int id) const;
    // The clip stored under a field name (exact, case-sensitive); none for any other text.
    engine::AnimationClip* GetClip(std::string_view name) const;

    Item LightHold;
    Item Light1;
    Item Light2;
    Item Light3;
    Item HeavyHold;
    Item Heavy1;
    Item Heavy2;
    Item Heavy3;
    Item AccurateHold;
    Item Accurate1;
    Item Accurate2;
    Item Accurate3;
    Item SpinHold;
    Item Spin;
    Item GroundHold;
    Item Ground;
    Item AerialHold;
    Item Aerial;
    Item ThrowMagic;
    Item UseMagic;
    Item ThrowItem;
    Item UseItem;
    engine::Ref<engine::AnimationClip> CastHold;
    engine::Ref<engine::AnimationClip> SpinChannel;
    engine::Ref<engine::AnimationClip> ThrowMagicChannel;
    engine::Ref<engine::AnimationClip> UseMagicChannel;
    engine::Ref<engine::AnimationClip> UseItemChannel;
    Item Jump;
    Item JumpAttack;
    Item JumpBack;
    Item Roll;
    Item Dash;
    Item Charge;
};

} // namespace orvane
