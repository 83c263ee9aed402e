#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Base of the components that move a character toward a target and turn it. A target given as
// a position is carried by the navigator's own move-target object, made when the navigator is
// created and destroyed with it. Concrete navigators supply the transform overloads; one that
// overrides them should bring the position overloads back into scope with
// `using Navigator::MoveTo; using Navigator::LookAt;`.
class Navigator : public engine::Behaviour {
    ENGINE_OBJECT(Navigator, engine::Behaviour)
public:
    // Places the move target at `position`, then starts a move toward it.
    void MoveTo(const engine::Vector3& position, bool usesPathfinding);
    // Places the move target at `targetPosition`, then turns toward it.
    void LookAt(const engine::Vector3& targetPosition, bool autoStop);

    virtual void MoveTo(engine::Transform* target, bool usesPathfinding) = 0;
    // With `autoStop`, a navigator already facing the target within 1 degree stays as it is.
    virtual void LookAt(engine::Transform* target, bool autoStop) = 0;
    // Whether a move is being carried out.
    virtual bool IsMoving() const = 0;

    bool IsInitialized() const { return _isInitialized; }
    // The move-target object's transform; none before creation.
    engine::Transform* MoveTarget() const { return _targetInternal.Get(); }

protected:
    Navigator() = default;

    // Makes the move target; a navigator kind runs this first in its own Awake.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _targetInternal;
    bool _isInitialized = false;
};

} // namespace orvane
