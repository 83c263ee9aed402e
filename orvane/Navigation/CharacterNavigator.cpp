/*
 * Steers a character towards a target, frame by frame. Commands such as MoveTo, LookAt and Stop
 * only set the target and a few flags; Update then does the work in a fixed order. UpdateMove
 * turns the wanted heading and collects displacement in _motion, UpdatePosition adds velocity,
 * impulse and gravity and hands the sum to ApplyMove, and UpdateRotation brings the transform to
 * the heading. With path finding on, a new path is requested periodically and EvaluatePath
 * replaces the corners being walked. A separate obstacle object marks the character's place while
 * it stands still and carving is on.
 */
#include "orvane/Navigation/CharacterNavigator.h"

#include "engine/core/Codec.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Utils/Vector3Utils.h"

#include <algorithm>
#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterNavigator)

namespace {

constexpr float kPathRefreshInterval = 0.2f;
// Constants named Sqr are compared with squared distances: 0.01 stands for 0.1 units and 4e-4 for
// 0.02 units.
constexpr float kArrivedSqrDistance = 0.01f;
constexpr float kSameSpotSqrDistance = 4e-4f;
constexpr float kAtPointDistance = 0.05f;
constexpr float kSettledSqrDistance = 0.01f;
constexpr float kObstacleHeight = 2.0f;

// Rejects NaN and infinite components, and also finite ones so large that their square overflows.
bool HasFiniteLength(const engine::Vector3& v) {
    return std::isfinite(v.SqrMagnitude());
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// Degrees between two vectors; 0 when either is (almost) zero.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    if (a.Magnitude() * b.Magnitude() < 1e-15f) return 0.0f;
    return engine::Vector3::Angle(a, b);
}

// Wraps the yaw into 0 to 360, so -90 becomes 270; UpdateRotation relies on that range.
float Heading(const engine::Quaternion& rotation) {
    return engine::Mathf::Repeat(rotation.EulerAngles().y, 360.0f);
}

} // namespace

void CharacterNavigator::DeclareFields(engine::FieldSet<CharacterNavigator>& fields) {
    fields.Add("_size", &CharacterNavigator::_size)
        .Add("_isFlying", &CharacterNavigator::_isFlying)
        .Add("_moveSpeed", &CharacterNavigator::_moveSpeed)
        .Add("_turnSpeed", &CharacterNavigator::_turnSpeed)
        .Add("_useGravity", &CharacterNavigator::_useGravity)
        .Add("_gravityMultiplier", &CharacterNavigator::_gravityMultiplier)
        .Add("_maxFallingSpeed", &CharacterNavigator::_maxFallingSpeed)
        .Add("_smoothRotationTime", &CharacterNavigator::_smoothRotationTime)
        .Add("_carve", &CharacterNavigator::_carve)
        .Add("_speedAngularMalusWeight", &CharacterNavigator::_speedAngularMalusWeight);
}

// ---- Lifecycle ------------------------------------------------------------------------------

void CharacterNavigator::Awake() {
    Navigator::Awake();
    _holdPositionInternal = false;
    _path = engine::NavMeshPath();
    Navigation* navigation = Navigation::Instance();
    // The obstacle is an object of its own under a shared parent, so it does not follow the
    // navigator; PlaceObstacle has to copy the position over.
    engine::SceneObject* object = engine::SceneObject::Create(sceneObject()->Name() + "_Obstacle");
    auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetShape(engine::NavMeshObstacle::Shape::Capsule);
    obstacle->SetRadius(navigation->GetAgentRadius(_size));
    obstacle->SetHeight(kObstacleHeight);
    obstacle->SetCenter({0.0f, 1.0f, 0.0f});
    obstacle->SetCarving(true);
    obstacle->SetCarveOnlyStationary(false);
    object->transform()->SetParent(navigation->ObstaclesTransform(), true);
    _obstacle = obstacle;
    PlaceObstacle(_carve);
}

void CharacterNavigator::OnEnable() {
    // Adopting the transform's present heading keeps the first UpdateRotation from turning the
    // object back to an older one.
    SetRotation(transform()->Rotation());
    SetUsesPathfinding(false);
    SetVelocity(engine::Vector3::Zero());
    SetMotion(engine::Vector3::Zero());
    _smoothRotationVelocity = 0.0f;
}

void CharacterNavigator::OnDisable() {
    Navigator::OnDisable();
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
}

void CharacterNavigator::OnDestroy() {
    Navigator::OnDestroy();
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) engine::Object::Destroy(obstacle->sceneObject());
}

// The position is written before enabling, so the obstacle does not appear at the spot where it
// last stood.
void CharacterNavigator::PlaceObstacle(bool enabled) {
    engine::NavMeshObstacle* obstacle = _obstacle.Get();
    if (!obstacle) return;
    if (enabled) obstacle->transform()->SetPosition(Position());
    obstacle->SetEnabled(enabled);
}

// ---- State ----------------------------------------------------------------------------------

engine::Vector3 CharacterNavigator::TargetPosition() const {
    // Without a live target the navigator's own position is returned, which makes the remaining
    // distance zero and lets a running move end as arrived.
    if (const engine::Transform* target = _target.Get()) return target->Position();
    return Position();
}

engine::Vector3 CharacterNavigator::NextMoveCorner() const {
    // The last corner is replaced by the target's live position, so the final leg follows a moving
    // target between path refreshes. With four corners, indices 1 and 2 come from the path and
    // index 3 gives the target.
    if (UsesPathfinding() && !HoldPosition() && _pathCornerIndex < _pathCornerCount - 1)
        return _pathCorners[static_cast<std::size_t>(_pathCornerIndex)];
    return TargetPosition();
}

void CharacterNavigator::SetCarve(bool carve) {
    if (carve == _carve) return;
    _carve = carve;
    if (HasNoCharacterComponent()) return;
    if (!carve) {
        if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
    } else if (_actualSpeed <= CarveSpeedThreshold) {
        PlaceObstacle(true);
    }
}

// Slot 0 is the start of a path and is not walked to, so a straight line needs only slot 1. The
// corner index is left to the caller.
void CharacterNavigator::SetStraightCorner(const engine::Vector3& corner) {
    _pathCorners[1] = corner;
    _pathCornerCount = 2;
}

void CharacterNavigator::SetUsesPathfinding(bool usesPathfinding) {
    if (usesPathfinding == UsesPathfinding()) return;
    if (usesPathfinding) {
        // Minus infinity makes the next UpdatePathRefresh request a path at once instead of
        // waiting out the interval.
        _pathfindingUpdateTimeLeft = -engine::Mathf::Infinity;
    } else {
        SetStraightCorner(TargetPosition());
        _pathCornerIndex = 1;
    }
    Navigator::SetUsesPathfinding(usesPathfinding);
}

// Horizontal distance from the navigator to the current corner, then leg by leg. From (0, 0, 0)
// with (3, 0, 0) and (3, 0, 4) ahead it is 3 + 4 = 7.
float CharacterNavigator::PathLength() const {
    if (_pathCornerIndex >= _pathCornerCount) return 0.0f;
    float length =
        Vector3Utils::DistanceXZ(Position(), _pathCorners[static_cast<std::size_t>(_pathCornerIndex)]);
    for (int i = _pathCornerIndex; i + 1 < _pathCornerCount; ++i)
        length += Vector3Utils::DistanceXZ(_pathCorners[static_cast<std::size_t>(i)],
                                           _pathCorners[static_cast<std::size_t>(i + 1)]);
    return length;
}

void CharacterNavigator::SetUseGravity(bool useGravity) {
    if (useGravity == _useGravity) return;
    _useGravity = useGravity;
    if (useGravity) _gravitySpeed = 0.0f;
}

void CharacterNavigator::SetMotion(const engine::Vector3& motion) {
    // A bad value is dropped and the previous motion kept, because a NaN here would end up in the
    // transform's position.
    if (HasFiniteLength(motion)) _motion = motion;
}

// Keeps only the yaw. This is the wanted heading; the transform follows in UpdateRotation.
void CharacterNavigator::SetRotation(const engine::Quaternion& rotation) {
    _rotation = engine::Quaternion::Euler(0.0f, Heading(rotation), 0.0f);
}

void CharacterNavigator::SetSize(NavigatorSize size) {
    if (size == _size) return;
    _size = size;
    if (HasNoCharacterComponent()) return;
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get())
        obstacle->SetRadius(Navigation::Instance()->GetAgentRadius(size));
}

int CharacterNavigator::PathCornerCount() const {
    // Counts the corners still ahead, including the current one: four corners at index 1 give 3.
    return _pathCornerCount <= 0 ? 0 : _pathCornerCount - _pathCornerIndex;
}

void CharacterNavigator::SetSpeedAngularMalusWeight(float weight) {
    _speedAngularMalusWeight = weight < 0.0f ? 0.0f : weight > 1.0f ? 1.0f : weight;
}

void CharacterNavigator::AddImpulse(const engine::Vector3& initialVelocity) {
    if (!HasFiniteLength(initialVelocity)) return;
    _impulseVelocity += initialVelocity;
    // An upward impulse needs the ground constraint released for a moment, or the character could
    // be held down.
    if (_impulseVelocity.y > 0.0f) PauseGroundConstraint(0.1f);
}

// ---- Commands -------------------------------------------------------------------------------

void CharacterNavigator::MoveTo(engine::Transform* target, bool usesPathfinding) {
    if (HasNoCharacterComponent()) return;
    SetUsesPathfinding(usesPathfinding);
    // A target within 0.02 units horizontally counts as reached. Clearing the target also lets a
    // move already under way finish, since TargetPosition then returns the navigator's own
    // position.
    if (!target || Vector3Utils::SqrDistanceXZ(target->Position(), Position()) < kSameSpotSqrDistance) {
        _target = nullptr;
        return;
    }
    // Corners left from an earlier move are replaced by a straight line until EvaluatePath
    // delivers a path. A move already under way keeps its corners, so it does not break off its
    // route.
    if (!IsMoving()) {
        const engine::Vector3 at = target->Position();
        SetStraightCorner({at.x, Position().y, at.z});
    }
    _target = target;
    _holdPositionInternal = false;
    _autoStop = true;
    _isUpdatingMove = true;
}

void CharacterNavigator::WarpTo(const engine::Vector3& targetPosition,
                                const engine::Quaternion& targetRotation, bool samplePosition) {
    if (HasNoCharacterComponent()) return;
    engine::Vector3 position = targetPosition;
    // Sampling happens now, but the object is moved later by a routine in the fixed update phase.
    if (samplePosition) position = Navigation::Instance()->SamplePosition(position, this);
    engine::Routines::Run(WarpRoutine(this, position, targetRotation), engine::RoutinePhase::FixedUpdate,
                          sceneObject());
}

engine::Routine CharacterNavigator::WarpRoutine(engine::Ref<CharacterNavigator> navigator,
                                                engine::Vector3 position, engine::Quaternion rotation) {
    co_yield engine::Routines::NextFrame();
    // The navigator may have been destroyed during the wait, so the reference is resolved only
    // afterwards.
    CharacterNavigator* self = navigator.Get();
    if (!self) co_return;
    self->transform()->SetPositionAndRotation(position, rotation);
    // The wanted heading must change too, or the next UpdateRotation would turn the object back.
    self->SetRotation(rotation);
    if (self->_carve)
        if (engine::NavMeshObstacle* obstacle = self->_obstacle.Get())
            obstacle->transform()->SetPosition(position);
}

void CharacterNavigator::LookAt(engine::Transform* target, bool autoStop) {
    if (HasNoCharacterComponent() || !target) return;
    // A navigator already facing the target within one degree, or with no horizontal direction to
    // it, returns before any state changes, so a current move goes on undisturbed.
    if (autoStop) {
        const engine::Vector3 direction = Flat(target->Position() - Position());
        const engine::Vector3 forward = Forward();
        if (direction.Magnitude() * forward.Magnitude() < 1e-15f) return;
        if (engine::Vector3::Angle(forward, direction) < 1.0f) return;
    }
    _target = target;
    _autoStop = autoStop;
    // Holding position makes StepToward turn without adding motion. The target is shared with
    // MoveTo, so this replaces a move's target.
    _holdPositionInternal = true;
    _isUpdatingMove = true;
}

void CharacterNavigator::Stop() {
    if (HasNoCharacterComponent()) return;
    _isUpdatingMove = false;
    _holdPositionInternal = false;
    _autoStop = true;
    // The target is cleared first, so that switching path finding off sets the straight corner to
    // the navigator's own position.
    _target = nullptr;
    SetUsesPathfinding(false);
}

// Spends speed times time along the remaining path. At speed 2 for 3 seconds, 6 units cover a
// first leg of 4 and then 2 of a 5 unit leg, a fraction of 0.4. A distance beyond the path ends at
// the target, whereas a straight move is extended along the heading.
engine::Vector3 CharacterNavigator::GetPredictedPosition(float time) const {
    const engine::Vector3 position = Position();
    if (HasNoCharacterComponent() || !IsMoving()) return position;
    const Navigation* navigation = Navigation::Instance();
    float distance = ActualSpeed() * time;
    if (!UsesPathfinding()) return navigation->SamplePosition(position + Forward() * distance, this);
    engine::Vector3 start = position;
    for (int i = _pathCornerIndex; i < _pathCornerCount; ++i) {
        const engine::Vector3 corner = _pathCorners[static_cast<std::size_t>(i)];
        const float length = Vector3Utils::DistanceXZ(start, corner);
        if (distance < length)
            return navigation->SamplePosition(start + (corner - start) * (distance / length), this);
        distance -= length;
        start = corner;
    }
    return navigation->SamplePosition(TargetPosition(), this);
}

engine::Vector3 CharacterNavigator::GetCornerAtIndex(int index) {
    // The index counts from the current corner, and the clamp only guards the array bounds;
    // PathCornerCount tells how many entries belong to the path.
    const int at = std::clamp(_pathCornerIndex + index, 0, MaxPathCorners - 1);
    return _pathCorners[static_cast<std::size_t>(at)];
}

void CharacterNavigator::DepenetrateCharacter() {
    if (!Navigation::HasInstance()) return;
    const engine::Vector3 sample = Navigation::Instance()->SamplePosition(Position(), this);
    if (Vector3Utils::SqrDistanceXZ(sample, Position()) < kSettledSqrDistance) return;
    engine::Routines::Run(DepenetrateRoutine(this, sample), engine::RoutinePhase::FixedUpdate, sceneObject());
}

engine::Routine CharacterNavigator::DepenetrateRoutine(engine::Ref<CharacterNavigator> navigator,
                                                       engine::Vector3 sample) {
    // This local survives each yield, which SmoothDamp needs to carry its speed from one step to
    // the next.
    engine::Vector3 velocity;
    while (CharacterNavigator* self = navigator.Get()) {
        engine::Transform* t = self->transform();
        const engine::Vector3 position = t->Position();
        // Closeness is judged horizontally, and the final snap to the sample also settles the
        // height.
        if (Vector3Utils::SqrDistanceXZ(position, sample) < kSettledSqrDistance) {
            t->SetPosition(sample);
            co_return;
        }
        t->SetPosition(engine::Vector3::SmoothDamp(position, sample, velocity, 0.1f, engine::Mathf::Infinity,
                                                   engine::Time::FixedDeltaTime()));
        co_yield engine::Routines::NextFrame();
    }
}

// ---- The frame ------------------------------------------------------------------------------

void CharacterNavigator::Update() {
    // With time stopped nothing runs, so the smoothing and the speed measurement never see that
    // zero time step.
    if (HasNoCharacterComponent() || !(engine::Time::TimeScale() > 0.0f)) return;
    const float deltaTime = engine::Time::DeltaTime();
    UpdateMove(deltaTime);
    UpdatePosition(deltaTime);
    UpdatePathRefresh(deltaTime);
    UpdateRotation(deltaTime);
}

void CharacterNavigator::UpdateMove(float deltaTime) {
    if (!_isUpdatingMove) return;
    // A partial path does not reach the target. Once its corners are used up the move stops,
    // rather than heading straight on for the target.
    if (UsesPathfinding() && _path.Status() == engine::NavMeshPathStatus::PathPartial &&
        (_pathCornerCount <= 0 || _pathCornerCount == _pathCornerIndex)) {
        Stop();
        return;
    }
    const engine::Vector3 start = Position();
    // The ratio is the share of this frame's movement still to spend. StepToward returns the share
    // left after reaching a point, -1 when the frame is used up, or -2 when it only had to turn
    // and the turning is done.
    float ratio = 1.0f;
    for (;;) {
        const float step = StepToward(NextMoveCorner(), ratio, start, deltaTime);
        if (step < 0.0f) {
            // Without _autoStop the turn stays active, so the navigator keeps facing a target that
            // moves.
            if (step == -2.0f && _autoStop) FinishMove();
            return;
        }
        if (Vector3Utils::SqrDistanceXZ(start, TargetPosition()) < kArrivedSqrDistance && _autoStop) {
            FinishMove();
            return;
        }
        // The leftover share goes towards the next corner within the same frame, so corners do not
        // cost speed. A share of 0 allows no further step, and the next pass returns -1 or -2.
        ++_pathCornerIndex;
        ratio = step;
    }
}

float CharacterNavigator::StepToward(const engine::Vector3& point, float ratio, const engine::Vector3& start,
                                     float deltaTime) {
    const engine::Vector3 offset = Flat(point - start);
    const float distance = offset.Magnitude();
    // A near-zero offset has no usable direction, and dividing by its length would give huge or
    // invalid values.
    const engine::Vector3 direction = distance > 1e-5f ? offset / distance : engine::Vector3::Zero();
    float result = -2.0f;
    // Within 0.05 units the heading is left alone, since tiny offsets would make it swing about.
    if (distance > kAtPointDistance) {
        const engine::Vector3 forward = Forward();
        const float angle = AngleBetween(direction, forward);
        _isTurningInternal = angle > 1.0f;
        const float maxTurn = TurnSpeed() * deltaTime;
        // The turn per frame is limited: 180 degrees per second over 0.02 seconds allows 3.6
        // degrees. A smaller remaining angle is closed in one go, which avoids overshooting.
        if (angle > maxTurn) {
            if (!_freezeRotation) {
                // The sign is that of the vertical cross product. Facing (0, 0, 1) with the point
                // towards (1, 0, 0) gives 1, so the heading turns by a positive angle.
                const float sign = direction.x * forward.z - direction.z * forward.x >= 0.0f ? 1.0f : -1.0f;
                SetRotation(_rotation * engine::Quaternion::AngleAxis(sign * maxTurn, engine::Vector3::Up()));
            }
            result = -1.0f;
        } else {
            if (!_freezeRotation && offset.SqrMagnitude() > 1e-5f)
                SetRotation(engine::Quaternion::LookRotation(offset, engine::Vector3::Up()));
            result = -2.0f;
        }
        if (_holdPositionInternal) return result;
    } else {
        _isTurningInternal = false;
        if (_holdPositionInternal) return -2.0f;
    }
    // A forced hold still allows the turn above but adds no motion.
    if (_forceHoldPosition) return result;
    // The angle is measured again after the turn. At 90 degrees with a weight of 0.5 the factor is
    // 1 - 0.5 * 0.5 = 0.75, so the character slows while turning sharply.
    const float angle = _isTurningInternal ? AngleBetween(direction, Forward()) : 0.0f;
    const float malus = 1.0f - angle / 180.0f * _speedAngularMalusWeight;
    const float length = deltaTime * ActualMoveSpeed() * malus * ratio;
    if (distance < length) {
        SetMotion(_motion + offset);
        // Reaching a point 0.06 away with a step of 0.2 leaves 0.7 of the frame. Only a full first
        // step on a path passes on a remainder.
        return ratio >= 1.0f && UsesPathfinding() ? 1.0f - distance / length : 0.0f;
    }
    SetMotion(_motion + direction * length);
    return -1.0f;
}

void CharacterNavigator::UpdatePosition(float deltaTime) {
    engine::Transform* t = transform();
    const engine::Vector3 before = t->Position();
    // _motion is already a displacement for this frame, while impulse and velocity are per second
    // and need the time factor.
    engine::Vector3 displacement =
        (_ignoreMotion ? engine::Vector3::Zero() : _motion) + (_impulseVelocity + Velocity()) * deltaTime;
    // Velocity lasts for one frame, so a caller that wants steady movement must set it again each
    // frame.
    SetVelocity(engine::Vector3::Zero());
    if (engine::Physics::AutoSimulation()) {
        if (!_useGravity || IsGrounded()) {
            _gravitySpeed = 0.0f;
        } else {
            // Gravity's y is negative when it pulls down, so subtracting makes the speed grow:
            // -9.81 with a multiplier of 1 adds about 0.196 in 0.02 seconds.
            float speed = _gravitySpeed - _gravityMultiplier * deltaTime * engine::Physics::Gravity().y;
            if (std::isnan(speed)) speed = 0.0f;
            _gravitySpeed = std::min(_maxFallingSpeed, speed);
        }
        displacement += engine::Vector3::Down() * (_gravitySpeed * deltaTime);
    }
    // Recorded before the custom handler, so it holds the requested displacement and not the
    // handler's result.
    _actualMotion = displacement;
    // Below 1e-5 units nothing is applied and _motion is kept, so very small steps add up until
    // they are large enough.
    if (CharacterComponentEnabled() && displacement.SqrMagnitude() >= 1e-10f) {
        if (_customHandler) displacement = _customHandler->OnMove(displacement);
        ApplyMove(displacement);
        _motion = engine::Vector3::Zero();
        const float impulse = _impulseVelocity.SqrMagnitude();
        // The impulse shrinks to a tenth per second at any frame rate and is cut to zero at a
        // speed of 0.1 or less. An impulse of 5 is 0.5 after one second and ends after about 1.7.
        if (impulse >= 1e-10f)
            _impulseVelocity =
                impulse > 0.01f ? _impulseVelocity * std::pow(0.1f, deltaTime) : engine::Vector3::Zero();
    }
    // Speed comes from the distance the transform really covered, so a blocked character reads as
    // slow whatever motion was requested.
    const float measured = deltaTime > 0.0f ? (t->Position() - before).Magnitude() / deltaTime : 0.0f;
    const float speed = engine::Mathf::SmoothDamp(_actualSpeed, measured, _smoothSpeedVelocity, 0.01f,
                                                  engine::Mathf::Infinity, deltaTime);
    // The obstacle changes only when the speed crosses the threshold, so it is placed once on
    // slowing down. This compares with the previous speed, which is why _actualSpeed is assigned
    // last.
    if (_carve) {
        if (speed <= CarveSpeedThreshold && _actualSpeed > CarveSpeedThreshold)
            PlaceObstacle(true);
        else if (speed > CarveSpeedThreshold && _actualSpeed <= CarveSpeedThreshold)
            if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
    }
    _actualSpeed = speed;
}

void CharacterNavigator::UpdatePathRefresh(float deltaTime) {
    if (!UsesPathfinding()) return;
    _pathfindingUpdateTimeLeft -= deltaTime;
    if (_pathfindingUpdateTimeLeft > 0.0f) return;
    _pathfindingUpdateTimeLeft = kPathRefreshInterval;
    // This is only a request; the corners stay as they are until EvaluatePath runs.
    Navigation::Instance()->RequestCalculation(this);
}

void CharacterNavigator::UpdateRotation(float deltaTime) {
    engine::Transform* t = transform();
    if (!(_smoothRotationTime > 0.0f)) {
        t->SetRotation(_rotation);
        return;
    }
    float current = t->Rotation().EulerAngles().y;
    const float target = Heading(_rotation);
    // Shifts the current heading by a full turn when the gap is 180 degrees or more, so that
    // smoothing takes the short way. From 350 to 10 the gap of -340 gives -1, and the damping runs
    // from -10 to 10.
    const int turns = static_cast<int>(target - current) / 180;
    current += 360.0f * static_cast<float>(turns);
    const float heading = engine::Mathf::SmoothDamp(current, target, _smoothRotationVelocity,
                                                    _smoothRotationTime, engine::Mathf::Infinity, deltaTime);
    // A NaN would persist in the smoothing speed on every later frame, so it is reset and the
    // heading applied directly.
    if (std::isnan(_smoothRotationVelocity)) {
        _smoothRotationVelocity = 0.0f;
        t->SetRotation(_rotation);
        return;
    }
    t->SetRotation(engine::Quaternion::Euler(0.0f, heading, 0.0f));
}

// ---- Paths ----------------------------------------------------------------------------------

void CharacterNavigator::EvaluatePath() {
    if (!UsesPathfinding()) return;
    const engine::Transform* target = _target.Get();
    // The target or the object may have gone since the path was requested.
    if (!target || !engine::IsAlive(sceneObject())) return;
    Navigation* navigation = Navigation::Instance();
    const engine::Vector3 targetPosition = target->Position();
    engine::NavMeshHit hit;
    navigation->SamplePosition(targetPosition, hit, this);
    // An infinite sampled coordinate is replaced by the target's own, so it does not reach the
    // path calculation. The height is taken from the target in either case.
    const engine::Vector3 destination{std::isinf(hit.position.x) ? targetPosition.x : hit.position.x,
                                      targetPosition.y,
                                      std::isinf(hit.position.z) ? targetPosition.z : hit.position.z};
    navigation->CalculatePath(this, destination, _path);
    _pathCornerCount = _path.GetCornersNonAlloc(_pathCorners);
    // Corner 0 is where the path starts, so walking begins at corner 1. The event comes last, so
    // that listeners see the new corners and index together.
    _pathCornerIndex = 1;
    RaisePathChanged();
}

} // namespace orvane
