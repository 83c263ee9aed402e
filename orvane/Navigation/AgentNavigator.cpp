/*
 * Moves and turns an object either through its NavMeshAgent or with coroutines that write the
 * transform directly. MoveTo and LookAt store one shared target: Update sends the agent a new
 * destination when that target moves, while the coroutines read its position again on each step.
 * Update also applies the gathered velocity and motion, clears them, measures the actual speed and
 * drops the cached path corners. Calls that go through RequireAgent throw when the object has no
 * agent.
 */
#include "orvane/Navigation/AgentNavigator.h"

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Utils/Vector3Utils.h"

#include <algorithm>
#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(AgentNavigator)

namespace {

// Turns `from` toward `to` by at most `maxDegrees`, along the spherical interpolation.
engine::Quaternion TurnToward(const engine::Quaternion& from, const engine::Quaternion& to,
                              float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. Rotations 90
    // degrees apart give 0.7071 and an angle of 90; with maxDegrees at 30 the step covers a third
    // of the way.
    const float dot = std::fabs(engine::Quaternion::Dot(from, to));
    // Rotations within about 0.16 degrees snap to the goal, which also keeps the division below
    // away from a zero angle.
    if (dot > 0.999999f) return to;
    const float angle = 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
    return engine::Quaternion::SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace

void AgentNavigator::DeclareFields(engine::FieldSet<AgentNavigator>& fields) {
    fields.Add("_size", &AgentNavigator::_size);
}

engine::NavMeshAgent* AgentNavigator::Agent() {
    return _agent.Get(sceneObject());
}

const engine::NavMeshAgent* AgentNavigator::Agent() const {
    return _agent.Get(sceneObject());
}

engine::NavMeshAgent* AgentNavigator::RequireAgent() const {
    engine::NavMeshAgent* agent = _agent.Get(sceneObject());
    if (!agent) throw engine::NullReferenceException("AgentNavigator needs a NavMeshAgent on its object.");
    return agent;
}

void AgentNavigator::Awake() {
    Navigator::Awake();
    engine::NavMeshAgent* agent = RequireAgent();
    Navigation* navigation = Navigation::Instance();
    agent->SetAgentTypeID(navigation->GetAgentTypeID(_size));
    agent->SetRadius(navigation->GetAgentRadius(_size));
    // The agent's initial mask serves as the ground mask, so it must be read before SetIsFlying
    // can replace it. The flight mask has a single bit: area index 3 would give 8.
    _groundMask = agent->AreaMask();
    _flightMask = 1 << engine::NavMesh::GetAreaFromName("Flight");
    SetIsFlying(IsFlying());
}

void AgentNavigator::OnEnable() {
    // NaN in x means no earlier position, so Update measures no speed on its first run. The
    // infinite previous target makes any real target count as moved, so a destination is sent.
    _previousPosition = {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
    _previousTargetPositionSet = engine::Vector3::PositiveInfinity();
    _actualSpeed = 0.0f;
    SetVelocity(engine::Vector3::Zero());
    SetMotion(engine::Vector3::Zero());
    RequireAgent()->SetEnabled(true);
}

void AgentNavigator::OnDisable() {
    Navigator::OnDisable();
    // Uses Agent, which allows for a missing component, so disabling does not throw.
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

engine::Vector3 AgentNavigator::TargetPosition() const {
    // _hasTarget tells a target that was destroyed from one never given. The loss is noticed here,
    // on reading, and the navigator's own position is returned, which lets the coroutines finish
    // as if they had arrived.
    if (_hasTarget) {
        if (const engine::Transform* target = _target.Get()) return target->Position();
        _hasTarget = false;
        _target = nullptr;
    }
    return Position();
}

engine::Vector3 AgentNavigator::NextMoveCorner() const {
    // The cast is needed because looking up a corner may fill the corner cache.
    return UsesPathfinding() ? const_cast<AgentNavigator*>(this)->GetCornerAtIndex(0) : TargetPosition();
}

bool AgentNavigator::UsesPathfinding() const {
    return RequireAgent()->Enabled();
}

void AgentNavigator::SetUsesPathfinding(bool usesPathfinding) {
    RequireAgent()->SetEnabled(usesPathfinding);
}

float AgentNavigator::PathLength() const {
    const engine::NavMeshAgent* agent = RequireAgent();
    return agent->IsOnNavMesh() ? agent->RemainingDistance() : 0.0f;
}

engine::NavMeshPathStatus AgentNavigator::PathStatus() const {
    return RequireAgent()->PathStatus();
}

bool AgentNavigator::IsMoving() const {
    // The frame in which MoveTo sent a destination counts as moving, whatever distance the agent
    // reports by then.
    if (_latestMoveToFrameCalled == engine::Time::FrameCount()) return true;
    const engine::NavMeshAgent* agent = RequireAgent();
    if (agent->IsOnNavMesh() && agent->RemainingDistance() > 0.0f && !agent->IsStopped()) return true;
    return _moveToCoroutineHandle.IsRunning();
}

float AgentNavigator::MoveSpeed() const {
    // NaN means the base speed has not been read yet; it is then taken from the agent and kept.
    if (std::isnan(_moveSpeed)) _moveSpeed = RequireAgent()->Speed();
    return _moveSpeed;
}

void AgentNavigator::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    RequireAgent()->SetSpeed(MoveSpeed() * MoveSpeedMultiplier());
}

void AgentNavigator::SetMoveSpeedMultiplier(float multiplier) {
    // The base speed is fixed before a multiplier reaches the agent, so multipliers do not build
    // up: from 4, a multiplier of 0.5 gives 2, and a later one of 2 gives 8, not 4.
    MoveSpeed();
    Navigator::SetMoveSpeedMultiplier(multiplier);
    RequireAgent()->SetSpeed(MoveSpeed() * MoveSpeedMultiplier());
}

float AgentNavigator::TurnSpeed() const {
    return RequireAgent()->AngularSpeed();
}

void AgentNavigator::SetTurnSpeed(float degreesPerSecond) {
    RequireAgent()->SetAngularSpeed(degreesPerSecond);
}

void AgentNavigator::SetSize(NavigatorSize size) {
    if (size == _size) return;
    _size = size;
    Navigation* navigation = Navigation::Instance();
    engine::NavMeshAgent* agent = RequireAgent();
    agent->SetAgentTypeID(navigation->GetAgentTypeID(size));
    agent->SetRadius(navigation->GetAgentRadius(size));
}

bool AgentNavigator::IsFlying() const {
    // Needs the exact flight mask; an agent allowed on flight and other areas does not count as
    // flying.
    return RequireAgent()->AreaMask() == _flightMask;
}

void AgentNavigator::SetIsFlying(bool isFlying) {
    RequireAgent()->SetAreaMask(isFlying ? _flightMask : _groundMask);
}

void AgentNavigator::SetTargetInternal(engine::Transform* target) {
    // The flag is compared too, so passing null after the target was destroyed still clears it.
    if (target == _target.Get() && _hasTarget == (target != nullptr)) return;
    _target = target;
    _hasTarget = target != nullptr;
}

void AgentNavigator::EndRoutines() {
    _moveToCoroutineHandle.Kill();
    _lookAtCoroutineHandle.Kill();
}

void AgentNavigator::MoveTo(engine::Transform* target, bool usesPathfinding) {
    SetUsesPathfinding(usesPathfinding);
    engine::NavMeshAgent* agent = RequireAgent();
    if (!usesPathfinding) {
        SetTargetInternal(target);
        // A running coroutine picks up the new target on its next step, so it is not restarted.
        if (_moveToCoroutineHandle.IsRunning()) return;
        if (agent->IsOnNavMesh()) agent->SetIsStopped(true);
        // Both coroutines write the rotation, so only one may run.
        _lookAtCoroutineHandle.Kill();
        _moveToCoroutineHandle =
            engine::Routines::Run(MoveToRoutine(this), engine::RoutinePhase::Update, sceneObject());
        return;
    }
    if (!agent->IsOnNavMesh()) return;
    SetTargetInternal(target);
    agent->SetIsStopped(false);
    EndRoutines();
    if (_hasTarget) {
        const engine::Vector3 destination = TargetPosition();
        agent->SetDestination(destination);
        // Remembering the destination keeps Update from sending it again until the target moves.
        _previousTargetPositionSet = destination;
        _latestMoveToFrameCalled = engine::Time::FrameCount();
    }
}

void AgentNavigator::WarpTo(const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                            bool samplePosition) {
    (void)samplePosition;
    RequireAgent()->Warp(targetPosition);
    SetRotation(targetRotation);
    // Without this, the jump would be measured as a burst of speed in the next Update.
    _previousPosition = targetPosition;
}

void AgentNavigator::LookAt(engine::Transform* target, bool autoStop) {
    (void)autoStop;
    SetTargetInternal(target);
    if (_lookAtCoroutineHandle.IsRunning()) return;
    engine::NavMeshAgent* agent = RequireAgent();
    // The look target is stored where the move target is, so an agent left running would be sent
    // toward it by Update.
    if (agent->IsOnNavMesh()) agent->SetIsStopped(true);
    _moveToCoroutineHandle.Kill();
    _lookAtCoroutineHandle =
        engine::Routines::Run(LookAtRoutine(this), engine::RoutinePhase::Update, sceneObject());
}

void AgentNavigator::Stop() {
    engine::NavMeshAgent* agent = RequireAgent();
    if (!agent->IsOnNavMesh()) return;
    agent->SetIsStopped(true);
    _target = nullptr;
    _hasTarget = false;
    EndRoutines();
}

engine::Vector3 AgentNavigator::GetPredictedPosition(float time) const {
    (void)time;
    return engine::Vector3::Zero();
}

engine::Vector3 AgentNavigator::GetCornerAtIndex(int index) {
    // A count of -1 means the corners have not been fetched since the last Update; later calls
    // reuse them.
    if (_pathCornerCount == -1) _pathCornerCount = RequireAgent()->Path().GetCornersNonAlloc(_pathCorners);
    // A path without corners stands for the navigator's own place.
    if (_pathCornerCount <= 0) return Position();
    // Skips the first corner, where the path starts. With three corners, index 0 gives the second,
    // and index 5 is held at the last.
    const int at = std::clamp(index + 1, 0, _pathCornerCount - 1);
    return _pathCorners[static_cast<std::size_t>(at)];
}

void AgentNavigator::Update() {
    engine::NavMeshAgent* agent = RequireAgent();
    const float deltaTime = engine::Time::DeltaTime();
    if (agent->IsOnNavMesh()) {
        if (_hasTarget && !agent->IsStopped()) {
            const engine::Vector3 targetPosition = TargetPosition();
            // TargetPosition may just have found the target destroyed and cleared the flag, so it
            // is tested again. The threshold ignores ground-plane shifts of up to 0.01 units,
            // sparing the agent new path requests.
            if (_hasTarget &&
                Vector3Utils::SqrDistanceXZ(targetPosition, _previousTargetPositionSet) > 1e-4f) {
                agent->SetDestination(targetPosition);
                _previousTargetPositionSet = targetPosition;
            }
        }
        const engine::Vector3 displacement = Motion() + Velocity() * deltaTime;
        if (displacement.SqrMagnitude() >= 1e-10f) agent->Move(displacement);
    }
    // Cleared even off the mesh, so callers set them anew each frame and nothing piles up to be
    // applied later.
    SetVelocity(engine::Vector3::Zero());
    SetMotion(engine::Vector3::Zero());
    const engine::Vector3 position = Position();
    // No speed is measured over a frame without time.
    if (!std::isnan(_previousPosition.x) && deltaTime > 0.0f)
        _actualSpeed =
            engine::Mathf::SmoothDamp(_actualSpeed, (_previousPosition - position).Magnitude() / deltaTime,
                                      _smoothSpeedVelocity, 0.01f, engine::Mathf::Infinity, deltaTime);
    _previousPosition = position;
    _pathCornerCount = -1;
}

engine::Routine AgentNavigator::MoveToRoutine(engine::Ref<AgentNavigator> navigator) {
    while (true) {
        AgentNavigator* self = navigator.Get();
        // The navigator may have been destroyed or disabled since the last yield, so it is looked
        // up again on every pass.
        if (!self || !self->IsActiveAndEnabled()) co_return;
        engine::Transform* t = self->transform();
        const engine::Vector3 position = t->Position();
        const engine::Vector3 target = self->TargetPosition();
        // Arrival is within 0.001 units. Testing it first also keeps a zero direction out of
        // LookRotation.
        if (Vector3Utils::SqrDistance(position, target) < 1e-6f) co_return;
        const float deltaTime = engine::Time::DeltaTime();
        // At speed 4, multiplier 0.5 and a frame of 0.02 seconds, the step is at most 0.04 units,
        // and it does not pass the target.
        const engine::Vector3 next = engine::Vector3::MoveTowards(
            position, target, self->MoveSpeed() * self->MoveSpeedMultiplier() * deltaTime);
        const engine::Quaternion rotation =
            TurnToward(t->Rotation(), engine::Quaternion::LookRotation(target - position),
                       self->TurnSpeed() * deltaTime);
        t->SetPositionAndRotation(next, rotation);
        if (Vector3Utils::SqrDistance(next, target) < 1e-6f) co_return;
        co_yield engine::Routines::NextFrame();
    }
}

engine::Routine AgentNavigator::LookAtRoutine(engine::Ref<AgentNavigator> navigator) {
    while (true) {
        AgentNavigator* self = navigator.Get();
        if (!self || !self->IsActiveAndEnabled()) co_return;
        engine::Transform* t = self->transform();
        engine::Vector3 offset = self->TargetPosition() - t->Position();
        // Dropping the height keeps the turn level, even toward a target above or below.
        offset.y = 0.0f;
        if (offset.SqrMagnitude() <= engine::Mathf::Epsilon) co_return;
        const engine::Quaternion look = engine::Quaternion::LookRotation(offset);
        const engine::Quaternion rotation =
            TurnToward(t->Rotation(), look, self->TurnSpeed() * engine::Time::DeltaTime());
        t->SetRotation(rotation);
        // Ends once the facing is within about 2.6 degrees of the target direction, without
        // snapping the rest.
        if (engine::Vector3::Dot(rotation * engine::Vector3::Forward(), look * engine::Vector3::Forward()) >
            0.999f)
            co_return;
        co_yield engine::Routines::NextFrame();
    }
}

} // namespace orvane
