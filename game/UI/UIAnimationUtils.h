#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <optional>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace game {

// Rewards flying to their counters: pooled images burst out of a point, drift, and are pulled
// into a target transform. Positions are world positions of the pooled-image container, whose
// world units are screen pixels.
class UIAnimationUtils {
public:
    UIAnimationUtils() = delete;

    static constexpr float SpawnInterval = 0.02f;
    static constexpr int SteadyIntervalMaxCount = 100;
    // Bursts larger than SteadyIntervalMaxCount still spawn within this time.
    static constexpr float MaxSpawnDuration = 2.f;
    static constexpr float PullForceScale = 10000.f;
    static constexpr float PullRampDuration = 0.2f;
    static constexpr float MaxFlightDuration = 3.f;
    static constexpr float ArrivalAngle = 10.f;

    // `count` images, one every SpawnInterval (2 / count for larger bursts), scattered over a
    // ring (`radius`, `radiusThickness`: 1 fills the disc) around the mean direction `angle`
    // (degrees counter-clockwise from up) spread over `arc` degrees. The callbacks receive the
    // image's 1-based number, exactly once each. The routine is bound to nothing and ends when
    // every image has arrived or timed out.
    static engine::RoutineHandle SpawnImagesAndMoveTo(int count, engine::Sprite* sprite,
                                                      engine::Vector3 startPosition, engine::Transform* end,
                                                      std::function<void(int)> onSpawned,
                                                      std::function<void(int)> onReachedEnd,
                                                      std::optional<engine::Vector2> localScale, float radius,
                                                      float radiusThickness, float arc, float angle,
                                                      float collectDelay, float collectForce, float drag);

    // One image, pulled towards `end` from `collectDelay` seconds on; its routine is bound to the
    // image and ends when the image passes or swings round its target, or after 3 s.
    static engine::RoutineHandle SpawnImageAndMoveTo(engine::Sprite* sprite, engine::Vector3 startPosition,
                                                     engine::Vector3 startVelocity, engine::Transform* end,
                                                     std::optional<engine::Vector2> localScale,
                                                     float collectDelay, float collectForce, float drag);

    // The spawn interval of a burst of `count` images.
    static float Interval(int count);
};

} // namespace game
