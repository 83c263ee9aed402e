#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Animations/ICharacterAnimationTarget.h"

namespace orvane {

class GroundBehaviourDetector;
class Navigator;

// Feeds a character's animation from the navigator on the same object: its set speed (not a
// measured one), moving, turning and falling state, and the slope of the ground under it as the
// ground detector on the object last found it.
class NavigatorCharacterAnimationTarget : public engine::Behaviour, public ICharacterAnimationTarget {
    ENGINE_OBJECT(NavigatorCharacterAnimationTarget, engine::Behaviour)
public:
    // The sine of 45 degrees: the steepest slope the animation tells apart.
    static constexpr float SlopeRatio = 0.70710677f;

    NavigatorCharacterAnimationTarget() = default;
    static void DeclareFields(engine::FieldSet<NavigatorCharacterAnimationTarget>& fields);

    float MoveSpeed() const override;
    bool IsMoving() const override;
    bool IsTurning() const override;
    // Off the ground, with gravity on and a world gravity worth the name.
    bool IsFalling() const override;
    bool UsesGroundSlope() const override { return _usesGroundSlope; }
    float GroundSlope() const override;

protected:
    void Awake() override;

private:
    bool _usesGroundSlope = true;
    engine::Ref<Navigator> _navigator;
    engine::Ref<GroundBehaviourDetector> _groundBehaviourDetector;
};

} // namespace orvane
