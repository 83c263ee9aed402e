#pragma once

namespace orvane {

// The movement source a character's animation reads every frame, found on the model or one of
// its parents.
class ICharacterAnimationTarget {
public:
    virtual ~ICharacterAnimationTarget() = default;

    // Units per second.
    virtual float MoveSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsTurning() const = 0;
    virtual bool IsFalling() const = 0;
    virtual bool UsesGroundSlope() const = 0;
    // In [-1, 1]: 1 facing straight up a 45-degree slope, -1 straight down it.
    virtual float GroundSlope() const = 0;
};

} // namespace orvane
