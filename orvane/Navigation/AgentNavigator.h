#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/Navigation/StoredSettingsNavigator.h"
#include "orvane/Utils/CachedComponent.h"

#include <array>
#include <limits>

namespace orvane {

// A navigator that lets the engine's navigation agent on its own object follow paths: it hands
// the agent its destination (again whenever the target has moved more than 0.01 units), speed,
// turn speed, agent type, radius and area mask. UsesPathfinding is the agent's enabled state.
// Moves without path finding and turns in place run routines of its own that move and turn the
// object directly, each frame until they arrive or face the target.
class AgentNavigator : public StoredSettingsNavigator {
    ENGINE_OBJECT(AgentNavigator, StoredSettingsNavigator)
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    AgentNavigator() = default;
    static void DeclareFields(engine::FieldSet<AgentNavigator>& fields);

    // The navigation agent of the same object, looked up once.
    engine::NavMeshAgent* Agent();
    const engine::NavMeshAgent* Agent() const;

    engine::Transform* Target() const override { return _target.Get(); }
    // A target that no longer exists is dropped here.
    engine::Vector3 TargetPosition() const override;
    engine::Vector3 NextMoveCorner() const override;
    bool UsesPathfinding() const override;
    void SetUsesPathfinding(bool usesPathfinding) override;
    float PathLength() const override;
    engine::NavMeshPathStatus PathStatus() const override;
    bool IsMoving() const override;
    bool IsTurning() const override { return _lookAtCoroutineHandle.IsRunning(); }
    float ActualSpeed() const override { return _actualSpeed; }
    // The agent's own speed until written.
    float MoveSpeed() const override;
    void SetMoveSpeed(float speed) override;
    void SetMoveSpeedMultiplier(float multiplier) override;
    float TurnSpeed() const override;
    void SetTurnSpeed(float degreesPerSecond) override;
    NavigatorSize Size() const override { return _size; }
    void SetSize(NavigatorSize size) override;
    bool IsFlying() const override;
    void SetIsFlying(bool isFlying) override;

    void MoveTo(engine::Transform* target, bool usesPathfinding) override;
    // Warps the agent; the position is not sampled.
    void WarpTo(const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                bool samplePosition) override;
    // The turn always ends once the navigator faces the target.
    void LookAt(engine::Transform* target, bool autoStop) override;
    void Stop() override;
    // Not predicted: the zero vector.
    engine::Vector3 GetPredictedPosition(float time) const override;
    // Corner `index` + 1 of the agent's path (corner 0 is the agent itself), clamped to the path.
    engine::Vector3 GetCornerAtIndex(int index) override;
    void DepenetrateCharacter() override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int MaxPathCorners = 32;

    engine::NavMeshAgent* RequireAgent() const;
    void SetTargetInternal(engine::Transform* target);
    void EndRoutines();
    static engine::Routine MoveToRoutine(engine::Ref<AgentNavigator> navigator);
    static engine::Routine LookAtRoutine(engine::Ref<AgentNavigator> navigator);

    // Area masks of the last navigator created: its agent's own mask walks, "Flight" flies.
    static inline int _groundMask = -1;
    static inline int _flightMask = 0;

    NavigatorSize _size = NavigatorSize::Small;
    mutable engine::Ref<engine::Transform> _target;
    mutable bool _hasTarget = false;
    mutable CachedComponent<engine::NavMeshAgent> _agent;
    float _smoothSpeedVelocity = 0.0f;
    engine::Vector3 _previousPosition{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
    engine::Vector3 _previousTargetPositionSet = engine::Vector3::PositiveInfinity();
    float _actualSpeed = 0.0f;
    engine::RoutineHandle _moveToCoroutineHandle;
    engine::RoutineHandle _lookAtCoroutineHandle;
    mutable float _moveSpeed = std::numeric_limits<float>::quiet_NaN();
    int _latestMoveToFrameCalled = -1;
    std::array<engine::Vector3, MaxPathCorners> _pathCorners{};
    int _pathCornerCount = -1;
};

} // namespace orvane
