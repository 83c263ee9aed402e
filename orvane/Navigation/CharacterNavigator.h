#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/routines/Routine.h"
#include "orvane/Navigation/Navigator.h"

#include <array>

namespace engine {
class Collider;
template <class T>
class FieldSet;
} // namespace engine

namespace orvane {

// Base of the navigators that move their own object kinematically through a character component
// (see CapsuleControllerNavigator and MovementComponentNavigator). Each frame of game time it
// turns toward where it goes at TurnSpeed, slowed by the angle still to turn, heads for the next
// corner of its path (or straight for its target without path finding), adds Motion, Velocity,
// decaying impulses and gravity, and hands the frame's displacement to the component
// (ApplyMove), which resolves collisions. With path finding on it asks the navigation manager
// for a new path every 0.2 s (Navigation::RequestCalculation); the manager later runs
// EvaluatePath, which keeps the path's first MaxPathCorners corners, followed from corner 1
// (corner 0 being the start). A standing navigator can carve its place out of the mesh with its
// own obstacle, made under the manager's obstacles container; the obstacle does not follow the
// navigator, it is put where the navigator stops.
//
// Without its character component (HasNoCharacterComponent) the navigator is inert: commands do
// nothing and it never moves.
class CharacterNavigator : public Navigator {
    ENGINE_OBJECT(CharacterNavigator, Navigator)
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    static constexpr int MaxPathCorners = 16;
    // At or below this speed (units per second) the navigator stands, for carving.
    static constexpr float CarveSpeedThreshold = 0.001f;

    // Rewrites each frame's displacement before it is applied.
    class ICustomHandler {
    public:
        virtual ~ICustomHandler() = default;
        virtual engine::Vector3 OnMove(const engine::Vector3& motion) = 0;
    };

    static void DeclareFields(engine::FieldSet<CharacterNavigator>& fields);

    engine::Transform* Target() const override { return _target.Get(); }
    // The target's position, or the navigator's own without a target.
    engine::Vector3 TargetPosition() const override;
    // The corner being headed for; the target's own position for the last corner, while holding
    // and without path finding.
    engine::Vector3 NextMoveCorner() const override;
    bool Carve() const override { return _carve; }
    void SetCarve(bool carve) override;
    void SetUsesPathfinding(bool usesPathfinding) override;
    // Along the corners still ahead, in XZ.
    float PathLength() const override;
    engine::NavMeshPathStatus PathStatus() const override { return _path.Status(); }
    bool IsMoving() const override { return _isUpdatingMove && !HoldPosition(); }
    bool IsTurning() const override { return _isUpdatingMove && _isTurningInternal; }
    bool ForceHoldPosition() const override { return _forceHoldPosition; }
    void SetForceHoldPosition(bool hold) override { _forceHoldPosition = hold; }
    bool UseGravity() const override { return _useGravity; }
    // Turning gravity on starts the fall from rest.
    void SetUseGravity(bool useGravity) override;
    float GravityMultiplier() const override { return _gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) override { _gravityMultiplier = multiplier; }
    engine::Vector3 Motion() const override { return _motion; }
    // A vector whose squared length is not finite is ignored.
    void SetMotion(const engine::Vector3& motion) override;
    engine::Vector3 ActualMotion() const override { return _actualMotion; }
    float ActualSpeed() const override { return _actualSpeed; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float speed) override { _moveSpeed = speed; }
    float TurnSpeed() const override { return _turnSpeed; }
    void SetTurnSpeed(float degreesPerSecond) override { _turnSpeed = degreesPerSecond; }
    // The navigator's own heading, about the vertical axis only.
    engine::Quaternion Rotation() const override { return _rotation; }
    // Keeps only the heading.
    void SetRotation(const engine::Quaternion& rotation) override;
    float SmoothRotationTime() const override { return _smoothRotationTime; }
    void SetSmoothRotationTime(float seconds) override { _smoothRotationTime = seconds; }
    NavigatorSize Size() const override { return _size; }
    void SetSize(NavigatorSize size) override;
    bool IsFlying() const override { return _isFlying; }
    void SetIsFlying(bool isFlying) override { _isFlying = isFlying; }

    // A target within 0.02 units (XZ) only clears the target.
    void MoveTo(engine::Transform* target, bool usesPathfinding) override;
    // Puts the navigator there at the next physics step.
    void WarpTo(const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                bool samplePosition) override;
    // Turns in place toward the target; with `autoStop` until it faces it, else until stopped.
    void LookAt(engine::Transform* target, bool autoStop) override;
    void Stop() override;
    engine::Vector3 GetPredictedPosition(float time) const override;
    // The corner `index` places after the one being headed for; `index` in [0, PathCornerCount()).
    engine::Vector3 GetCornerAtIndex(int index) override;
    // Slides the navigator back onto the mesh, over physics steps, when it stands off it.
    void DepenetrateCharacter() override;

    // ---- The character component, supplied by the subclasses ----
    virtual bool HasNoCharacterComponent() const = 0;
    virtual bool CharacterComponentEnabled() const = 0;
    virtual engine::Collider* Collider() const = 0;
    virtual float ColliderRadius() const = 0;
    virtual void SetColliderRadius(float radius) = 0;
    virtual float StepOffset() const = 0;
    virtual void SetStepOffset(float stepOffset) = 0;
    virtual bool DetectCollisions() const = 0;
    virtual void SetDetectCollisions(bool detect) = 0;
    virtual bool ConstrainToGround() const = 0;
    virtual void SetConstrainToGround(bool constrain) = 0;
    virtual void PauseGroundConstraint(float unconstrainedTime) = 0;
    // Applies the frame's displacement through the component.
    virtual void ApplyMove(const engine::Vector3& motion) = 0;

    ICustomHandler* CustomHandler() const { return _customHandler; }
    void SetCustomHandler(ICustomHandler* handler) { _customHandler = handler; }
    // Leaves Motion out of the displacement.
    bool IgnoreMotion() const { return _ignoreMotion; }
    void SetIgnoreMotion(bool ignore) { _ignoreMotion = ignore; }
    // Never changes Rotation while moving or turning.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze) { _freezeRotation = freeze; }
    // Turning in place (LookAt) or held by ForceHoldPosition.
    bool HoldPosition() const { return _holdPositionInternal || _forceHoldPosition; }
    // Corners still ahead: 0 without corners, else the corner count minus the corner index.
    int PathCornerCount() const;
    // In [0, 1]: how much the angle still to turn slows the navigator.
    float SpeedAngularMalusWeight() const { return _speedAngularMalusWeight; }
    void SetSpeedAngularMalusWeight(float weight);
    // Adds a velocity that decays by a factor of 10 per second; one going up pauses the ground
    // constraint for 0.1 s.
    void AddImpulse(const engine::Vector3& initialVelocity);
    void ResetImpulse() { _impulseVelocity = engine::Vector3::Zero(); }
    // The navigator's own carving obstacle; none while inert.
    engine::NavMeshObstacle* CarvingObstacle() const { return _obstacle.Get(); }

    // Computes the path toward the target now, while path finding is on: the target's position
    // is sampled on the mesh (its own x and z where nothing is found, its own height), the path
    // found from the navigator to there, its corners copied and PathChanged raised. Nothing
    // happens without a target.
    void EvaluatePath();

protected:
    CharacterNavigator() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void UpdateMove(float deltaTime);
    // One step toward `point` from `start`: -1 still on the way (or turning), -2 facing (or
    // holding at the point), else the fraction of the step left once the point is reached.
    float StepToward(const engine::Vector3& point, float ratio, const engine::Vector3& start,
                     float deltaTime);
    void UpdatePosition(float deltaTime);
    void UpdatePathRefresh(float deltaTime);
    void UpdateRotation(float deltaTime);
    void FinishMove() { _isUpdatingMove = false; }
    void SetStraightCorner(const engine::Vector3& corner);
    void PlaceObstacle(bool enabled);
    static engine::Routine WarpRoutine(engine::Ref<CharacterNavigator> navigator, engine::Vector3 position,
                                       engine::Quaternion rotation);
    static engine::Routine DepenetrateRoutine(engine::Ref<CharacterNavigator> navigator,
                                              engine::Vector3 sample);

    NavigatorSize _size = NavigatorSize::Small;
    bool _isFlying = false;
    float _moveSpeed = 5.0f;
    float _turnSpeed = 3600.0f;
    bool _useGravity = true;
    float _gravityMultiplier = 2.0f;
    float _maxFallingSpeed = 20.0f;
    float _smoothRotationTime = 0.0f;
    bool _carve = false;
    bool _autoStop = false;
    float _smoothSpeedVelocity = 0.0f;
    bool _isUpdatingMove = false;
    engine::Vector3 _actualMotion;
    engine::Ref<engine::Transform> _target;
    bool _isTurningInternal = false;
    bool _holdPositionInternal = false;
    float _smoothRotationVelocity = 0.0f;
    float _gravitySpeed = 0.0f;
    engine::Vector3 _impulseVelocity;
    float _pathfindingUpdateTimeLeft = -engine::Mathf::Infinity;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    engine::NavMeshPath _path;
    std::array<engine::Vector3, MaxPathCorners> _pathCorners{};
    int _pathCornerCount = 0;
    int _pathCornerIndex = 1;
    float _actualSpeed = 0.0f;
    float _speedAngularMalusWeight = 1.0f;
    engine::Quaternion _rotation;
    engine::Vector3 _motion;
    ICustomHandler* _customHandler = nullptr;
    bool _forceHoldPosition = false;
    bool _ignoreMotion = false;
    bool _freezeRotation = false;
};

} // namespace orvane
