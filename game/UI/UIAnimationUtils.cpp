/*
 * Flies bursts of pooled images to a target with nested routines. Burst starts one FlyOne per
 * image, FlyOne spawns its image through SpawnImageAndMoveTo and waits for the Fly routine, and
 * Fly moves the image each frame until it passes the target or times out. The flights of a burst
 * share one arrival counter, which Burst polls before it ends. Image and target are held as Refs
 * and tested after each yield, because either may be gone when a routine resumes.
 */
#include "game/UI/UIAnimationUtils.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Image.h"
#include "game/GameData/GameResources.h"
#include "game/UI/GameUI.h"
#include "orvane/Pooling/Pool.h"
#include "orvane/UI/UIPoolableImage.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {

namespace {

using engine::Routines;
using engine::Vector3;

// One image of a burst: its callbacks around its flight, whatever ends the flight.
engine::Routine FlyOne(int number, engine::Sprite* sprite, Vector3 start, Vector3 velocity,
                       engine::Ref<engine::Transform> end, engine::Vector2 scale, float collectDelay,
                       float collectForce, float drag, std::function<void(int)> onSpawned,
                       std::function<void(int)> onReachedEnd, std::shared_ptr<int> arrived) {
    if (onSpawned) onSpawned(number);
    const engine::RoutineHandle flight = UIAnimationUtils::SpawnImageAndMoveTo(
        sprite, start, velocity, end.Get(), scale, collectDelay, collectForce, drag);
    // When no image could be spawned the handle is empty and there is nothing to wait for. The
    // callback and the count below still happen, so the burst does not wait for ever on a missing
    // image.
    if (flight.IsRunning()) co_yield Routines::WaitUntilDone(flight);
    if (onReachedEnd) onReachedEnd(number);
    // Counted after the callback, so a burst ends only once the last onReachedEnd has returned.
    ++*arrived;
}

engine::Routine Burst(int count, engine::Sprite* sprite, Vector3 startPosition,
                      engine::Ref<engine::Transform> end, std::function<void(int)> onSpawned,
                      std::function<void(int)> onReachedEnd, engine::Vector2 scale, float radius,
                      float radiusThickness, float arc, float angle, float collectDelay, float collectForce,
                      float drag) {
    const float interval = UIAnimationUtils::Interval(count);
    // Each flight counts its delay from its own spawn, so adding the length of the spawn phase
    // keeps the first image drifting until the last is out. With 11 images the interval is 0.02 s
    // and every delay grows by 0.2 s.
    collectDelay += interval * float(count - 1);
    // Larger bursts get a wider range of speeds and scatter further: 10 images fly at 470 to 580,
    // 100 images at 200 to 1200, where the cap cuts 1300.
    const float minSpeed = 500.f - 3.f * float(count);
    const float maxSpeed = std::min(8.f * float(count) + 500.f, 1200.f);
    auto arrived = std::make_shared<int>(0);
    float nextSpawnTime = Routines::LocalTime() + interval;
    for (int i = 1; i <= count; ++i) {
        const float direction = angle + engine::Random::Range(-arc / 2.f, arc / 2.f);
        const Vector3 d = engine::Quaternion::AngleAxis(direction, Vector3::Forward()) * Vector3::Up();
        Vector3 offset = Vector3::Zero();
        if (radius > 0.f) {
            // The square root spreads the images evenly over the area instead of crowding the
            // centre. A thickness of 0.75 draws u from 0.25 to 1, so images start between half the
            // radius and the rim; a thickness of 0 puts them all on the rim.
            const float u = engine::Random::Range(1.f - engine::Mathf::Clamp01(radiusThickness), 1.f);
            offset = d * (radius * std::min(engine::Mathf::Sqrt(u), 1.f));
        }
        const float speed = engine::Random::Range(minSpeed, maxSpeed);
        Routines::Run(FlyOne(i, sprite, startPosition + offset, d * speed, end, scale, collectDelay,
                             collectForce, drag, onSpawned, onReachedEnd, arrived));
        // The schedule advances by fixed steps, not from the present time. After a slow frame
        // several images therefore spawn without a yield until the burst has caught up.
        if (nextSpawnTime > Routines::LocalTime()) co_yield nextSpawnTime;
        nextSpawnTime += interval;
    }
    // A count of zero skips both loops, and the routine ends without calling back.
    while (*arrived < count)
        co_yield Routines::NextFrame();
}

engine::Routine Fly(engine::Ref<orvane::UIPoolableImage> image, Vector3 velocity,
                    engine::Ref<engine::Transform> end, float collectDelay, float collectForce, float drag) {
    Vector3 target = end ? end->Position() : Vector3::Zero();
    float elapsed = 0.f;
    for (bool first = true;; first = false) {
        if (!image) co_return;
        const float dt = engine::Time::DeltaTime();
        // The first pass moves the image but leaves elapsed at 0, since that frame's delta covers
        // time before the flight began.
        if (!first) {
            elapsed += dt;
            // Ends flights that never meet the arrival test below; FlyOne counts them as arrived
            // all the same.
            if (elapsed >= UIAnimationUtils::MaxFlightDuration) {
                image->Unspawn();
                co_return;
            }
        }
        // A counter gone mid-flight leaves its last place as the target.
        if (end) target = end->Position();
        engine::Transform* transform = image->transform();
        const Vector3 p = transform->Position();
        velocity = velocity * (1.f - drag * dt);
        // The pull aims from where drift alone would take the image this frame. The length check
        // below avoids dividing by zero when that point is the target itself.
        const Vector3 toTarget = target - (p + velocity * dt);
        const float distance = toTarget.Magnitude();
        const Vector3 direction = distance > 1e-5f ? toTarget / distance : Vector3::Zero();
        // The weight is 0 until collectDelay and reaches 1 over the ramp. At 0.1 s past the delay
        // it is 0.5, so a collectForce of 1 accelerates the image by 5000 units per second
        // squared.
        const float weight =
            engine::Mathf::Clamp01((elapsed - collectDelay) / UIAnimationUtils::PullRampDuration);
        velocity = velocity + direction * (collectForce * UIAnimationUtils::PullForceScale * weight * dt);
        const Vector3 next = p + velocity * dt;
        transform->SetPosition(next);
        // Vector3::Angle reads 0 when either side has no length.
        if (Vector3::Angle(p - target, next - target) >= UIAnimationUtils::ArrivalAngle) {
            // Seen from the target, the old and new places lie in nearly the same direction during
            // an approach and in opposite ones after a pass. This catches a fast image that leaps
            // over the target within one frame, which a distance check could miss.
            image->Unspawn();
            co_return;
        }
        co_yield Routines::NextFrame();
    }
}

} // namespace

float UIAnimationUtils::Interval(int count) {
    // Both branches give 0.02 at 100 images, so the interval has no jump there; 200 images get
    // 0.01. A count of zero takes the first branch and is never a divisor.
    return count <= SteadyIntervalMaxCount ? SpawnInterval : MaxSpawnDuration / float(count);
}

engine::RoutineHandle UIAnimationUtils::SpawnImagesAndMoveTo(
    int count, engine::Sprite* sprite, engine::Vector3 startPosition, engine::Transform* end,
    std::function<void(int)> onSpawned, std::function<void(int)> onReachedEnd,
    std::optional<engine::Vector2> localScale, float radius, float radiusThickness, float arc, float angle,
    float collectDelay, float collectForce, float drag) {
    return Routines::Run(Burst(count, sprite, startPosition, engine::Ref<engine::Transform>(end),
                               std::move(onSpawned), std::move(onReachedEnd),
                               localScale.value_or(engine::Vector2(1, 1)), radius, radiusThickness, arc,
                               angle, collectDelay, collectForce, drag));
}

engine::RoutineHandle
UIAnimationUtils::SpawnImageAndMoveTo(engine::Sprite* sprite, engine::Vector3 startPosition,
                                      engine::Vector3 startVelocity, engine::Transform* end,
                                      std::optional<engine::Vector2> localScale, float collectDelay,
                                      float collectForce, float drag) {
    orvane::UIPoolableImage* original = GameResources::Instance()->PoolableImage();
    engine::Transform* parent = GameUI::Instance()->PoolableImageTransform();
    auto* image = orvane::Pool::Instance()->Spawn(original, startPosition, engine::Quaternion::Identity(),
                                                  parent, false);
    // FlyOne reads the empty handle as a flight that is already over.
    if (!image) return {};
    const engine::Vector2 scale = localScale.value_or(engine::Vector2(1, 1));
    image->transform()->SetLocalScale(Vector3(scale.x, scale.y, 0.f));
    if (engine::Image* graphic = image->Image()) graphic->SetSprite(sprite);
    return Routines::Run(Fly(engine::Ref<orvane::UIPoolableImage>(image), startVelocity,
                             engine::Ref<engine::Transform>(end), collectDelay, collectForce, drag),
                         image->sceneObject());
}

} // namespace game
