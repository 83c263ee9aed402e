#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"

#include <optional>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace orvane {

// Timed moves of a transform to a point held by another transform (which may move meanwhile):
// along a line, a jump arc or a curve pulled by an impulse, turning and scaling on the way. Each
// runs as a routine in the Update phase on game time and returns its handle; a move that ends
// early leaves the target where it was.
class AnimationUtils {
public:
    static constexpr float DefaultDuration = 0.5f;
    static constexpr float DefaultJumpHeight = 3.0f;

    // Rises `jumpHeight` above the straight line at half way. Bound to `routineObject` when it
    // exists, else to the target's object.
    static engine::RoutineHandle JumpTo(engine::Transform* target, engine::Transform* endTarget,
                                        const engine::Vector3& endLocalOffset = engine::Vector3::Zero(),
                                        std::optional<engine::Quaternion> endLocalRotation = std::nullopt,
                                        std::optional<engine::Vector3> endLocalScale = std::nullopt,
                                        float jumpHeight = DefaultJumpHeight,
                                        float duration = DefaultDuration,
                                        engine::SceneObject* routineObject = nullptr);
    static engine::RoutineHandle MoveTo(engine::Transform* target, engine::Transform* endTarget,
                                        const engine::Vector3& endLocalOffset = engine::Vector3::Zero(),
                                        std::optional<engine::Quaternion> endLocalRotation = std::nullopt,
                                        std::optional<engine::Vector3> endLocalScale = std::nullopt,
                                        float duration = DefaultDuration);
    // A quadratic curve whose control point is the start position plus `impulse`.
    static engine::RoutineHandle
    MoveToWithImpulse(engine::Transform* target, const engine::Vector3& impulse, engine::Transform* endTarget,
                      const engine::Vector3& endLocalOffset = engine::Vector3::Zero(),
                      std::optional<engine::Quaternion> endLocalRotation = std::nullopt,
                      std::optional<engine::Vector3> endLocalScale = std::nullopt,
                      float duration = DefaultDuration);
};

} // namespace orvane
