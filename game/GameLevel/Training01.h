#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <span>

namespace game {

// The guide of the first training match, on its level template. While enabled it hides the HUD's
// surrender and deck buttons; its script forces the side of the first swipes, shows the drag hand
// when the player hesitates over one and points at the buy slot once. Everything it needs it finds
// through the current match.
class Training01 : public engine::Behaviour {
    ENGINE_OBJECT(Training01, engine::Behaviour)
public:
    // Game time a forced card may wait before the drag hand shows how to place it.
    static constexpr float HandDelay = 1.f;
    static constexpr float HandSpeedScale = 1.5f;
    static constexpr float BuySlotDelay = 1.f;

    Training01() = default;
    static void DeclareFields(engine::FieldSet<Training01>& fields);

    // Forces the current card onto the discard pile (true) or into the hand and shows the drag
    // hand after a second without a move; ends once the card has been placed (or the match is
    // over).
    engine::RoutineHandle ForcePickCurrentCard(bool isDiscard);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Script();
    engine::Routine ForcePick(bool isDiscard);
    // The forced picks in order, each waited for: true the discard pile, false the hand.
    engine::Routine ForcePicks(std::span<const bool> discards);
    // Ends a hand this guide left showing.
    void StopHands();

    engine::RoutineHandle _script;
    engine::RoutineHandle _pick;
    bool _dragShown = false;
    bool _tapShown = false;
};

} // namespace game
