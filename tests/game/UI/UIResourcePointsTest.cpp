/*
 * Checks a resource counter whose value changes at once while the number on its label catches up,
 * either by counting or as flying icons land. The base fixture wires a counter to a label and
 * counts its change notices; the derived one adds an icon and the world the flying images need.
 * Tests set a value, step time and compare the label with Value and DisplayedValue.
 */
#include "game/UI/UIResourcePoints.h"

#include "UIFlyingIconsSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_resource_points_test {

using game::UIResourcePoints;

class UIResourcePointsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::SceneObject::Create("Coins");
        label = object->AddComponent<engine::Label>();
        points = object->AddComponent<UIResourcePoints>();
        testing_support::SetField(points, "_countText", "#label", {{"label", label}});
        points->DisplayedValueChanged().Subscribe([this] { ++shown; });
    }
    // Parsing stops at the first character that is no digit, so "999 999" would read as 999;
    // grouped numbers are compared as text instead.
    int Shown() const { return std::stoi(label->Text()); }
    engine::Label* label = nullptr;
    UIResourcePoints* points = nullptr;
    int shown = 0;
};

TEST_F(UIResourcePointsTest, AChangeCountsOverASecondAndAnInstantOneShowsAtOnce) {
    points->SetValue(100, true);
    EXPECT_EQ(label->Text(), "100");
    points->SetValue(120, false);
    EXPECT_EQ(points->Value(), 120);
    EXPECT_EQ(Shown(), 100);
    StepSeconds(0.5f);
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 120);
    // The count from 100 to 120 is only half done here. Its rest and the new difference of 10 run
    // on together, ending at 100 + 20 + 10 = 130.
    points->SetValue(130, false);
    StepSeconds(1.1f);
    EXPECT_EQ(label->Text(), "130") << "the second change adds its own difference";
    EXPECT_EQ(points->DisplayedValue(), 130);

    points->sceneObject()->SetActive(false);
    points->SetValue(7, false);
    EXPECT_EQ(label->Text(), "7") << "an inactive counter changes at once";
    EXPECT_GT(shown, 3);
}

TEST_F(UIResourcePointsTest, TheNumberIsClampedAndGroupedOrFormatted) {
    points->SetValue(1234567, true);
    EXPECT_EQ(label->Text(), "999 999");
    points->SetValue(-5, true);
    EXPECT_EQ(label->Text(), "0");
    // Clamping touches only the text: the label reads 0 while the displayed value keeps -5.
    EXPECT_EQ(points->DisplayedValue(), -5);
    testing_support::SetField(points, "_format", "{0} pts");
    points->SetValue(5, true);
    EXPECT_EQ(label->Text(), "5 pts");
}

TEST_F(UIResourcePointsTest, AnInstantChangeEndsARunningCount) {
    points->SetValue(100, true);
    points->SetValue(150, false);
    StepSeconds(0.3f);
    points->SetValue(10, true);
    EXPECT_EQ(Shown(), 10);
    // The count had about 0.7 seconds left, so this wait is long enough for any leftover part of
    // it to show.
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(), 10) << "the count's rest must not land on top of the instant value";
    EXPECT_EQ(points->DisplayedValue(), 10);
}

// A counter with an icon of 50 x 50 at the top of the screen, and the flying-icon world.
class UIResourcePointsCollectTest : public UIResourcePointsTest {
protected:
    void SetUp() override {
        UIResourcePointsTest::SetUp();
        world = std::make_unique<game_testing::FlyingIconsWorld>();
        auto* icon = engine::RectTransform::Create("Icon", points->transform());
        icon->SetSizeDelta(engine::Vector2(50, 50));
        icon->SetPosition(engine::Vector3(0, 1500, 0));
        auto* image = icon->sceneObject()->AddComponent<engine::Image>();
        testing_support::SetField(points, "_iconImage", "#icon", {{"icon", image}});
        points->SetValue(5, true);
    }
    // The callbacks count calls and ignore the amount they are given. They capture the fixture,
    // not the counter, so they stay valid when the counter is destroyed.
    engine::RoutineHandle Collect(int count, int perSprite) {
        return points->SpawnAndCollect(
            engine::Vector2(0, 0), count, perSprite, [this](int) { ++spawned; }, [this](int) { ++reached; },
            std::nullopt, 20.f, 1.f, 360.f, 0.f, 0.25f, 1.f, 3.f);
    }
    std::unique_ptr<game_testing::FlyingIconsWorld> world;
    int spawned = 0, reached = 0;
};

// Collecting 25 at 10 per image takes three images. The label starts at 5 and adds 10 for each
// landing: 15, 25, then 35, which is held to the value of 30.
TEST_F(UIResourcePointsCollectTest, TheShownNumberCatchesUpAsIconsLand) {
    const engine::RoutineHandle burst = Collect(25, 10);
    EXPECT_EQ(points->Value(), 30) << "the value changes at once";
    EXPECT_EQ(Shown(), 5);
    ASSERT_EQ(world->Flying().size(), 1u);
    EXPECT_EQ(world->Flying()[0]->LocalScale(), engine::Vector3(0.5f, 0.5f, 0)) << "the icon's size / 100";
    StepSeconds(4.f, 0.01f);
    EXPECT_FALSE(burst.IsRunning());
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(reached, 3);
    EXPECT_EQ(Shown(), 30) << "15, 25, then capped at the value";
}

TEST_F(UIResourcePointsCollectTest, ABurstOutlivesItsCounter) {
    const engine::RoutineHandle burst = Collect(5, 1);
    StepSeconds(0.05f, 0.01f);
    // The counter goes after 0.05 seconds, while the burst is still running, so the remaining
    // images have to finish without it.
    engine::Object::Destroy(points->sceneObject());
    StepSeconds(4.f, 0.01f);
    EXPECT_FALSE(burst.IsRunning());
    EXPECT_EQ(reached, 5) << "every image still lands, on the counter's last place";
}

} // namespace ui_resource_points_test
