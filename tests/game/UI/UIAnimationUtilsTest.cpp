/*
 * Sends bursts of pooled images from a start point towards a target and checks when they spawn,
 * how they move and that each one is counted as landed. FlyingIconsWorld supplies the template and
 * the container, and its Flying list shows which images are in the air. Burst records spawns and
 * landings through callbacks, while the motion tests call SpawnImagesAndMoveTo directly with
 * scripted random numbers, so that positions can be worked out by hand.
 */
#include "game/UI/UIAnimationUtils.h"

#include "UIFlyingIconsSupport.h"
#include "engine/core/Random.h"
#include "engine/routines/Routines.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui_animation_utils_test {

using engine::Vector3;
using game::UIAnimationUtils;

class UIAnimationUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<game_testing::FlyingIconsWorld>();
        target = engine::SceneObject::Create("Counter")->transform();
        target->SetPosition(Vector3(0, 1000, 0));
    }
    // A burst from the origin towards the target, recording when each image spawns and lands.
    engine::RoutineHandle Burst(int count, float radius, float collectForce = 1.f) {
        // The two callbacks write into the fixture, so the fixture must still be alive while
        // images are in flight.
        return UIAnimationUtils::SpawnImagesAndMoveTo(
            count, nullptr, Vector3::Zero(), target,
            [this](int i) {
                spawned.push_back(i);
                spawnTimes.push_back(engine::Routines::LocalTime());
            },
            [this](int i) { reached.push_back(i); }, std::nullopt, radius, 1.f, 90.f, 0.f, 0.25f,
            collectForce, 3.f);
    }

    std::unique_ptr<game_testing::FlyingIconsWorld> world;
    engine::Transform* target = nullptr;
    std::vector<int> spawned, reached;
    std::vector<float> spawnTimes;
};

TEST_F(UIAnimationUtilsTest, TheSpawnIntervalKeepsLargeBurstsWithinTwoSeconds) {
    EXPECT_FLOAT_EQ(UIAnimationUtils::Interval(1), 0.02f);
    // 100 images at 0.02 s fill exactly 2 s. At that rate 200 would take 4 s, so their interval
    // drops to 2 / 200 = 0.01 s.
    EXPECT_FLOAT_EQ(UIAnimationUtils::Interval(100), 0.02f);
    EXPECT_FLOAT_EQ(UIAnimationUtils::Interval(200), 0.01f);
}

TEST_F(UIAnimationUtilsTest, ABurstSpawnsAtASteadyRateAndEveryImageLandsOnce) {
    const engine::RoutineHandle burst = Burst(10, 50.f);
    // Indices start at 1, not 0.
    EXPECT_EQ(spawned, std::vector<int>{1}) << "the first image spawns inside the call";
    StepSeconds(3.5f, 0.005f);
    EXPECT_FALSE(burst.IsRunning());
    ASSERT_EQ(spawned.size(), 10u);
    // Frames are 0.005 s long, so a measured gap may miss 0.02 s by up to one frame. The tolerance
    // sits just above that.
    for (std::size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_NEAR(spawnTimes[i] - spawnTimes[i - 1], 0.02f, 0.0051f) << i;
    std::vector<int> sorted = reached;
    // Images may land in a different order from their spawning. Sorting before the comparison
    // still catches a missing or repeated index.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(world->Flying().empty()) << "every image went back to the pool";
}

TEST_F(UIAnimationUtilsTest, ALateFrameSpawnsSeveralImagesAtOnce) {
    Burst(10, 0.f);
    // One long frame has to catch up: the first image came with the call, and 0.1 / 0.02 = 5 more
    // are due.
    Step(1, 0.1f);
    EXPECT_EQ(spawned.size(), 6u) << "0.1 s covers five more intervals";
}

TEST_F(UIAnimationUtilsTest, WithRadiusZeroEveryImageStartsAtTheStartPoint) {
    // Direction offset 0 (straight up), then the speed.
    engine::Random::Script({0.0, 700.0, 0.0, 900.0});
    // Fixes the length of the previous frame at 0.01 s, which the first image uses for the move it
    // makes inside the call.
    Step(1, 0.01f);
    UIAnimationUtils::SpawnImagesAndMoveTo(2, nullptr, Vector3(5, 5, 0), target, nullptr, nullptr,
                                           std::nullopt, 0.f, 1.f, 0.f, 0.f, 0.25f, 1.f, 0.f);
    Step(1, 0.02f);
    const auto images = world->Flying();
    ASSERT_EQ(images.size(), 2u);
    // One step inside the spawn (at the previous frame's 0.01 s), one more frame for the first.
    EXPECT_NEAR(images[0]->Position().x, 5.f, 1e-3f);
    // The first image travels 700 * 0.01 = 7 and then 700 * 0.02 = 14, ending at y = 26. The
    // second spawns during the 0.02 s frame and moves 18, ending at y = 23.
    EXPECT_NEAR(images[0]->Position().y, 5.f + 700.f * 0.01f + 700.f * 0.02f, 1e-2f);
    EXPECT_NEAR(images[1]->Position().y, 5.f + 900.f * 0.02f, 1e-2f);
    EXPECT_EQ(images[0]->LocalScale(), Vector3(1, 1, 0));
}

TEST_F(UIAnimationUtilsTest, TheBurstAngleCountsCounterClockwiseFromUp) {
    engine::Random::Script({0.0, 100.0});
    // With a scripted speed of 100, a frame of 0.01 s makes the move inside the call exactly one
    // unit long.
    Step(1, 0.01f);
    UIAnimationUtils::SpawnImagesAndMoveTo(1, nullptr, Vector3::Zero(), target, nullptr, nullptr,
                                           engine::Vector2(2, 3), 0.f, 1.f, 0.f, 90.f, 1.f, 1.f, 0.f);
    const auto images = world->Flying();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0]->Position().x, -1.f, 1e-3f) << "90 degrees points left";
    EXPECT_NEAR(images[0]->Position().y, 0.f, 1e-3f);
    EXPECT_EQ(images[0]->LocalScale(), Vector3(2, 3, 0));
}

TEST_F(UIAnimationUtilsTest, AnImageThatNeverPassesItsTargetIsReturnedAfterThreeSeconds) {
    // Straight away from a target that sits on the start point: never pulled, never passing.
    target->SetPosition(Vector3::Zero());
    const engine::RoutineHandle burst = Burst(1, 0.f, 0.f);
    // The checks at 2.9 s and 3.1 s lie on either side of the three-second limit. An image that
    // runs out of time still reports its landing.
    StepSeconds(2.9f, 0.01f);
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(world->Flying().size(), 1u);
    StepSeconds(0.2f, 0.01f);
    EXPECT_EQ(reached, std::vector<int>{1});
    EXPECT_TRUE(world->Flying().empty());
    // The burst's own routine gets one more frame to see that its last image is done.
    Step();
    EXPECT_FALSE(burst.IsRunning());
}

TEST_F(UIAnimationUtilsTest, AnEmptyBurstEndsAtOnce) {
    // With no images to wait for, the returned handle is already finished and no callback has run.
    EXPECT_FALSE(Burst(0, 10.f).IsRunning());
    EXPECT_TRUE(spawned.empty());
}

TEST_F(UIAnimationUtilsTest, ADestroyedImageStillCountsAsArrived) {
    const engine::RoutineHandle burst = Burst(1, 0.f);
    auto images = world->Flying();
    ASSERT_EQ(images.size(), 1u);
    // The image goes away in mid-flight without reaching the target. Unless it counted as arrived,
    // the burst would keep waiting for it.
    engine::Object::Destroy(images[0]->sceneObject());
    Step(3);
    EXPECT_EQ(reached, std::vector<int>{1});
    EXPECT_FALSE(burst.IsRunning());
}

} // namespace ui_animation_utils_test
