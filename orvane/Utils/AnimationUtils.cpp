/*
 * Animates a transform towards a pose expressed in another transform's space. The public methods
 * capture the start pose and parameters in a Move, which the coroutine Run then owns and advances
 * once a frame. Each step evaluates the path at the elapsed fraction, and the last step writes the
 * exact end pose instead of an interpolated one. The path kind alone decides how the position
 * travels; rotation and scale are blended the same way for all three.
 */
#include "orvane/Utils/AnimationUtils.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"

namespace orvane {

namespace {

using engine::Quaternion;
using engine::Vector3;

enum class Path { Line, Jump, Impulse };

// Everything a running move needs, so that nothing refers back to the caller's arguments. The
// start pose is a snapshot in world space except for the scale, which is local; the end values are
// relative to endTarget, again except for the scale, which is written to target as it stands.
struct Move {
    Path path;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> endTarget;
    Vector3 endLocalOffset;
    Quaternion endLocalRotation;
    Vector3 endLocalScale;
    Vector3 startPosition;
    Quaternion startRotation;
    Vector3 startLocalScale;
    float duration;
    float jumpHeight = 0;
    Vector3 impulsePoint;
    float percent = 0;
};

// Maps a fraction p to a world position; every path gives the start position at p = 0 and `end` at
// p = 1.
Vector3 PositionAt(const Move& m, const Vector3& end, float p) {
    switch (m.path) {
    case Path::Jump:
        // The parabola 4p(1 - p) is 0 at both ends and 1 in the middle. With a jumpHeight of 3,
        // the lift is 2.25 at p = 0.25 and 3 at p = 0.5. It is added along world up, whatever the
        // direction of the move.
        return m.startPosition + (end - m.startPosition) * p +
               Vector3::Up() * (4 * m.jumpHeight * p * (1 - p));
    case Path::Impulse: {
        // Two straight blends, start to control point and control point to end, are blended again
        // by the same p, which gives a quadratic Bezier curve. The curve leaves towards
        // impulsePoint but does not generally pass through it.
        Vector3 a = m.startPosition + (m.impulsePoint - m.startPosition) * p;
        Vector3 b = m.impulsePoint + (end - m.impulsePoint) * p;
        return a + (b - a) * p;
    }
    case Path::Line:
        break;
    }
    return m.startPosition + (end - m.startPosition) * p;
}

// The end pose is read at every step, so that the move follows a moving end target.
void ApplyPose(Move& m, float p) {
    Vector3 end = m.endTarget->TransformPoint(m.endLocalOffset);
    Quaternion endRotation = m.endTarget->Rotation() * m.endLocalRotation;
    m.target->SetPosition(PositionAt(m, end, p));
    m.target->SetRotation(Quaternion::LerpUnclamped(m.startRotation, endRotation, p));
    m.target->SetLocalScale(m.startLocalScale + (m.endLocalScale - m.startLocalScale) * p);
}

// Writes the end values directly, since the fraction usually passes 1 on the last frame and the
// unclamped blends would overshoot.
void ApplyFinalPose(Move& m) {
    Vector3 end = m.endTarget->TransformPoint(m.endLocalOffset);
    Quaternion endRotation = m.endTarget->Rotation() * m.endLocalRotation;
    if (m.path == Path::Impulse) {
        m.target->SetPositionAndRotation(end, endRotation);
    } else {
        m.target->SetPosition(end);
        m.target->SetRotation(endRotation);
    }
    m.target->SetLocalScale(m.endLocalScale);
}

// The Move is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's local would dangle after the first suspension.
engine::Routine Run(Move m) {
    m.percent = 0;
    ApplyPose(m, 0);
    co_yield engine::Routines::NextFrame();
    for (;;) {
        // Progress adds up as fractions of the duration: with 0.5 s and frames of 0.125 s it goes
        // 0.25, 0.5, 0.75, and the fourth step finishes the move.
        m.percent += engine::Time::DeltaTime() / m.duration;
        // Written as a negation so that NaN also ends the move: a zero duration gives 0 / 0 on a
        // frame with no elapsed time, and infinity on others.
        if (!(m.percent < 1)) {
            ApplyFinalPose(m);
            co_return;
        }
        ApplyPose(m, m.percent);
        co_yield engine::Routines::NextFrame();
    }
}

Move Capture(Path path, engine::Transform* target, engine::Transform* endTarget,
             const Vector3& endLocalOffset, const std::optional<Quaternion>& endLocalRotation,
             const std::optional<Vector3>& endLocalScale, float duration) {
    Move m;
    m.path = path;
    m.target = target;
    m.endTarget = endTarget;
    m.endLocalOffset = endLocalOffset;
    m.startPosition = m.target->Position();
    m.startRotation = m.target->Rotation();
    m.startLocalScale = m.target->LocalScale();
    // Without a rotation the target ends turned exactly like endTarget; without a scale it keeps
    // its starting scale, because both ends of the blend are then equal.
    m.endLocalRotation = endLocalRotation.value_or(Quaternion::Identity());
    m.endLocalScale = endLocalScale.value_or(m.startLocalScale);
    m.duration = duration;
    return m;
}

} // namespace

engine::RoutineHandle AnimationUtils::JumpTo(engine::Transform* target, engine::Transform* endTarget,
                                             const Vector3& endLocalOffset,
                                             std::optional<Quaternion> endLocalRotation,
                                             std::optional<Vector3> endLocalScale, float jumpHeight,
                                             float duration, engine::SceneObject* routineObject) {
    Move m =
        Capture(Path::Jump, target, endTarget, endLocalOffset, endLocalRotation, endLocalScale, duration);
    m.jumpHeight = jumpHeight;
    // The bound object is chosen once, when the jump starts.
    engine::SceneObject* bound = engine::IsAlive(routineObject) ? routineObject : target->sceneObject();
    return engine::Routines::Run(Run(std::move(m)), bound);
}

engine::RoutineHandle AnimationUtils::MoveTo(engine::Transform* target, engine::Transform* endTarget,
                                             const Vector3& endLocalOffset,
                                             std::optional<Quaternion> endLocalRotation,
                                             std::optional<Vector3> endLocalScale, float duration) {
    Move m =
        Capture(Path::Line, target, endTarget, endLocalOffset, endLocalRotation, endLocalScale, duration);
    return engine::Routines::Run(Run(std::move(m)), target->sceneObject());
}

engine::RoutineHandle AnimationUtils::MoveToWithImpulse(engine::Transform* target, const Vector3& impulse,
                                                        engine::Transform* endTarget,
                                                        const Vector3& endLocalOffset,
                                                        std::optional<Quaternion> endLocalRotation,
                                                        std::optional<Vector3> endLocalScale,
                                                        float duration) {
    Move m =
        Capture(Path::Impulse, target, endTarget, endLocalOffset, endLocalRotation, endLocalScale, duration);
    // The impulse is a world-space displacement from the start position, not a velocity, so the
    // duration does not change the curve's shape.
    m.impulsePoint = m.startPosition + impulse;
    return engine::Routines::Run(Run(std::move(m)), target->sceneObject());
}

} // namespace orvane
