#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"
#include "orvane/Navigation/NavigatorSize.h"
#include "orvane/Navigation/NavigatorTargetType.h"

namespace orvane {

class NavigationOffMeshLink;

// Base of the components that move a character toward a target and turn it. A target given as
// a position is carried by the navigator's own move-target object, made when the navigator is
// created (under the navigation manager's targets container) and destroyed with it. The base
// holds what every navigator shares: the speed multiplier, an extra velocity for the current
// frame, the off-mesh link being crossed, stuck detection and the size class.
//
// Concrete navigators supply the abstract operations; one that overrides the transform overloads
// of MoveTo, WarpTo or LookAt brings the others back into scope with
// `using Navigator::MoveTo; using Navigator::WarpTo; using Navigator::LookAt;`. Their own Awake,
// OnDisable, OnDestroy and LateUpdate run the base's first.
//
// Stuck detection runs after each frame's updates (LateUpdate) while UsesPathfinding and
// CheckStuck are both on: a navigator that keeps IsMoving but stays in place (and, on a complete
// path, keeps its facing) for 0.5 s of game time becomes stuck and raises Stuck; 1 s later the
// state clears without an event, and the test starts again against the old reference.
class Navigator : public engine::Behaviour {
    ENGINE_OBJECT(Navigator, engine::Behaviour)
public:
    // ---- Overridable state ----
    // The followed object, or none.
    virtual engine::Transform* Target() const = 0;
    virtual engine::Vector3 TargetPosition() const = 0;
    // The point the navigator heads for now.
    virtual engine::Vector3 NextMoveCorner() const = 0;
    virtual bool Carve() const { return false; }
    virtual void SetCarve(bool carve) { (void)carve; }
    virtual bool UsesPathfinding() const { return _usesPathfinding; }
    // A change to true restarts the stuck test from where the navigator stands.
    virtual void SetUsesPathfinding(bool usesPathfinding);
    virtual float PathLength() const { return 0.0f; }
    virtual engine::NavMeshPathStatus PathStatus() const { return engine::NavMeshPathStatus::PathComplete; }
    virtual bool IsMoving() const = 0;
    virtual bool IsTurning() const = 0;
    virtual bool IsGrounded() const { return true; }
    // When true the navigator turns but does not move.
    virtual bool ForceHoldPosition() const = 0;
    virtual void SetForceHoldPosition(bool hold) = 0;
    virtual bool UseGravity() const = 0;
    virtual void SetUseGravity(bool useGravity) = 0;
    virtual float GravityMultiplier() const = 0;
    virtual void SetGravityMultiplier(float multiplier) = 0;
    // An extra displacement to apply in the current frame.
    virtual engine::Vector3 Motion() const = 0;
    virtual void SetMotion(const engine::Vector3& motion) = 0;
    virtual engine::Vector3 ActualMotion() const { return Motion(); }
    // Measured speed, in units per second.
    virtual float ActualSpeed() const = 0;
    // Units per second.
    virtual float MoveSpeed() const = 0;
    virtual void SetMoveSpeed(float speed) = 0;
    virtual float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    // Not-a-number counts as 0; the value is kept within [0, 1].
    virtual void SetMoveSpeedMultiplier(float multiplier);
    // Degrees per second.
    virtual float TurnSpeed() const = 0;
    virtual void SetTurnSpeed(float degreesPerSecond) = 0;
    virtual engine::Quaternion Rotation() const { return transform()->Rotation(); }
    virtual void SetRotation(const engine::Quaternion& rotation) { transform()->SetRotation(rotation); }
    // Seconds.
    virtual float SmoothRotationTime() const = 0;
    virtual void SetSmoothRotationTime(float seconds) = 0;
    virtual NavigatorSize Size() const = 0;
    virtual void SetSize(NavigatorSize size) = 0;
    virtual bool IsFlying() const = 0;
    virtual void SetIsFlying(bool isFlying) = 0;

    // ---- Overridable commands ----
    virtual void MoveTo(engine::Transform* target, bool usesPathfinding) = 0;
    virtual void WarpTo(const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                        bool samplePosition) = 0;
    // With `autoStop`, a navigator already facing the target (within 1 degree) may leave its state
    // as it is, and the turn ends once it faces it.
    virtual void LookAt(engine::Transform* target, bool autoStop) = 0;
    virtual void Stop() = 0;
    // Where the navigator will be after `time` seconds.
    virtual engine::Vector3 GetPredictedPosition(float time) const = 0;
    virtual engine::Vector3 GetCornerAtIndex(int index) = 0;
    virtual void DepenetrateCharacter() = 0;

    // ---- Shared ----
    // Places the move target at `position`, then starts a move toward it.
    void MoveTo(const engine::Vector3& position, bool usesPathfinding);
    void WarpTo(engine::Transform* target, bool samplePosition);
    // Places the move target at `targetPosition`, then turns toward it.
    void LookAt(const engine::Vector3& targetPosition, bool autoStop);

    bool IsInitialized() const { return _isInitialized; }
    // The move-target object's transform; none before creation.
    engine::Transform* MoveTarget() const { return _targetInternal.Get(); }
    NavigatorTargetType CurrentTargetType() const;

    bool CheckStuck() const { return _checkStuck; }
    // Turning it off while stuck also leaves the stuck state (without an event).
    void SetCheckStuck(bool checkStuck);
    bool IsStuck() const { return _isStuck; }

    // Extra velocity for the current frame only: the moving navigators add it and reset it every
    // frame. A vector whose squared length is not finite is ignored.
    engine::Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const engine::Vector3& velocity);
    float ActualMoveSpeed() const { return MoveSpeed() * MoveSpeedMultiplier(); }

    engine::Vector3 Position() const { return transform()->Position(); }
    void SetPosition(const engine::Vector3& position) { transform()->SetPosition(position); }
    engine::Vector3 Forward() const { return Rotation() * engine::Vector3::Forward(); }
    // Faces the vector's horizontal direction; an (almost) zero vector is ignored.
    void SetForward(const engine::Vector3& forward);
    // The navigation manager's agent radius for Size.
    float Radius() const;

    // The navigator's path cost of the "GroundSlow" area.
    float SlowCost() const { return _slowCost; }
    void SetSlowCost(float cost) { _slowCost = cost; }

    NavigationOffMeshLink* CurrentOffMeshLink() const { return _currentOffMeshLink.Get(); }
    // For off-mesh links only; raises CurrentOffMeshLinkChanged.
    void SetCurrentOffMeshLink(NavigationOffMeshLink* link);
    bool CancelCurrentOffMeshLink() const { return _cancelCurrentOffMeshLink; }
    void SetCancelCurrentOffMeshLink(bool cancel) { _cancelCurrentOffMeshLink = cancel; }
    // Asks the running link crossing to give up.
    void TryCancelCurrentOffMeshLink() { _cancelCurrentOffMeshLink = true; }

    engine::Event<Navigator*> Stuck;
    engine::Event<Navigator*> PathChanged;
    // Whether the navigator now has a current off-mesh link.
    engine::Event<bool> CurrentOffMeshLinkChanged;

protected:
    Navigator() = default;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void RaisePathChanged();
    void RaiseStuck();

private:
    void UpdateStuck();
    void SetIsStuckInternal(bool stuck);
    void ResetStuckReference();

    engine::Ref<engine::Transform> _targetInternal;
    bool _usesPathfinding = false;
    bool _hasCurrentOffMeshLink = false;
    engine::Ref<NavigationOffMeshLink> _currentOffMeshLink;
    bool _checkStuck = false;
    engine::Vector3 _stuckPosition;
    engine::Vector3 _stuckForward;
    float _latestStuckCheckTime = 0.0f;
    float _moveSpeedMultiplier = 1.0f;
    engine::Vector3 _velocity;
    bool _isInitialized = false;
    bool _isStuck = false;
    float _slowCost = 1.0f;
    bool _cancelCurrentOffMeshLink = false;
};

} // namespace orvane
