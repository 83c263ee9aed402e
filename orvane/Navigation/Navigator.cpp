/*
 * Holds the movement state common to navigators and detects when one that should be moving stays
 * put. Moves and looks aimed at a bare position go through one helper object made in Awake, so
 * they share the code for transform targets and need Awake to have run. Each LateUpdate compares
 * position and facing with a stored reference; too little change for long enough raises Stuck.
 * That state lapses by itself, and the one timestamp serves both the waiting and the stuck period.
 */
#include "orvane/Navigation/Navigator.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Navigation/NavigationOffMeshLink.h"
#include "orvane/Utils/Vector3Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

ENGINE_REGISTER_TYPE(Navigator)

namespace {
constexpr float kStuckDelay = 0.5f;
constexpr float kStuckDuration = 1.0f;
// Compared with a squared distance: 0.005 is about 0.07 units, and 0.15 below about 0.39 units.
constexpr float kStillOnCompletePath = 0.005f;
constexpr float kStillOnOtherPath = 0.15f;
// Cosine of the angle turned, about 2.6 degrees.
constexpr float kSameFacing = 0.999f;

bool HasFiniteLength(const engine::Vector3& v) {
    return std::isfinite(v.SqrMagnitude());
}
} // namespace

void Navigator::Awake() {
    engine::SceneObject* target = engine::SceneObject::Create(sceneObject()->Name() + "_MoveTarget");
    // The helper hangs under the shared targets object, so it neither follows this navigator nor
    // is destroyed with it; OnDestroy removes it.
    target->transform()->SetParent(Navigation::Instance()->TargetsTransform(), true);
    _targetInternal = target->transform();
    _isInitialized = true;
}

void Navigator::OnDisable() {
    _usesPathfinding = false;
    // Only requests the cancel; the link's crossing routine has to act on it.
    if (_hasCurrentOffMeshLink) _cancelCurrentOffMeshLink = true;
}

void Navigator::OnDestroy() {
    if (engine::Transform* target = _targetInternal.Get()) engine::Object::Destroy(target->sceneObject());
}

void Navigator::LateUpdate() {
    UpdateStuck();
}

void Navigator::SetUsesPathfinding(bool usesPathfinding) {
    if (usesPathfinding == _usesPathfinding) return;
    // The reference is not updated while path finding is off, so an old timestamp could otherwise
    // report stuck at once.
    if (usesPathfinding) ResetStuckReference();
    _usesPathfinding = usesPathfinding;
}

void Navigator::SetMoveSpeedMultiplier(float multiplier) {
    // std::clamp would let NaN through, as each comparison with it is false.
    if (std::isnan(multiplier)) multiplier = 0.0f;
    _moveSpeedMultiplier = std::clamp(multiplier, 0.0f, 1.0f);
}

void Navigator::MoveTo(const engine::Vector3& position, bool usesPathfinding) {
    _targetInternal->SetPosition(position);
    MoveTo(_targetInternal.Get(), usesPathfinding);
}

void Navigator::WarpTo(engine::Transform* target, bool samplePosition) {
    WarpTo(target->Position(), target->Rotation(), samplePosition);
}

void Navigator::LookAt(const engine::Vector3& targetPosition, bool autoStop) {
    // This is the same object MoveTo uses for positions, so the position of an earlier move is
    // overwritten.
    _targetInternal->SetPosition(targetPosition);
    LookAt(_targetInternal.Get(), autoStop);
}

NavigatorTargetType Navigator::CurrentTargetType() const {
    const engine::Transform* target = Target();
    return target && target == _targetInternal.Get() ? NavigatorTargetType::Position
                                                     : NavigatorTargetType::Transform;
}

void Navigator::SetCheckStuck(bool checkStuck) {
    _checkStuck = checkStuck;
    // UpdateStuck returns early once checking is off, so it could no longer end a stuck state left
    // set here.
    if (!checkStuck && _isStuck) {
        _isStuck = false;
        _latestStuckCheckTime = engine::Time::GameTime();
    }
}

void Navigator::SetVelocity(const engine::Vector3& velocity) {
    // A NaN, infinite or overflowing squared length leaves the previous velocity in place.
    if (HasFiniteLength(velocity)) _velocity = velocity;
}

void Navigator::SetForward(const engine::Vector3& forward) {
    if (forward.SqrMagnitude() < 1e-5f) return;
    SetRotation(engine::Quaternion::LookRotation({forward.x, 0.0f, forward.z}));
}

float Navigator::Radius() const {
    return Navigation::Instance()->GetAgentRadius(Size());
}

void Navigator::SetCurrentOffMeshLink(NavigationOffMeshLink* link) {
    _currentOffMeshLink = link;
    // Recorded when the link is set, so OnDisable still requests a cancel if the link object has
    // since gone.
    _hasCurrentOffMeshLink = _currentOffMeshLink.Get() != nullptr;
    CurrentOffMeshLinkChanged.Invoke(_hasCurrentOffMeshLink);
}

void Navigator::RaisePathChanged() {
    if (PathChanged.HasSubscribers()) PathChanged.Invoke(this);
}

void Navigator::RaiseStuck() {
    if (Stuck.HasSubscribers()) Stuck.Invoke(this);
}

void Navigator::ResetStuckReference() {
    _stuckPosition = Position();
    _stuckForward = Forward();
    _latestStuckCheckTime = engine::Time::GameTime();
    SetIsStuckInternal(false);
}

void Navigator::SetIsStuckInternal(bool stuck) {
    if (stuck == _isStuck) return;
    _isStuck = stuck;
    // Restarts the clock, so the stuck period is measured from this moment.
    _latestStuckCheckTime = engine::Time::GameTime();
    if (stuck) RaiseStuck();
}

void Navigator::UpdateStuck() {
    if (!UsesPathfinding() || !_checkStuck) return;
    const float now = engine::Time::GameTime();
    if (_isStuck) {
        // A navigator still from time 10.0 becomes stuck at 10.5, is released at 11.5 and, if it
        // has not moved, is stuck again at 12.0, raising the event each time.
        if (now - _latestStuckCheckTime >= kStuckDuration) {
            _isStuck = false;
            _latestStuckCheckTime = now;
        }
        return;
    }
    const engine::Vector3 position = Position();
    const engine::Vector3 forward = Forward();
    if (IsMoving()) {
        const bool complete = PathStatus() == engine::NavMeshPathStatus::PathComplete;
        const float still = complete ? kStillOnCompletePath : kStillOnOtherPath;
        // Minus infinity lets any facing pass, so on an incomplete path turning on the spot still
        // counts as being still.
        const float sameFacing = complete ? kSameFacing : -std::numeric_limits<float>::infinity();
        if (Vector3Utils::SqrDistanceXZ(_stuckPosition, position) < still &&
            engine::Vector3::Dot(_stuckForward, forward) > sameFacing) {
            if (now - _latestStuckCheckTime >= kStuckDelay) SetIsStuckInternal(true);
            // Leaves the reference untouched, so slow movement adds up over frames until it passes
            // the threshold.
            return;
        }
    }
    // Also reached when not moving, so a navigator that is merely waiting never builds up stuck
    // time.
    _stuckPosition = position;
    _stuckForward = forward;
    _latestStuckCheckTime = now;
}

} // namespace orvane
