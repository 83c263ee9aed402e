#include "game/UI/UIResourcePoints.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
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
    EXPECT_EQ(points->DisplayedValue(), -5);
    testing_support::SetField(points, "_format", "{0} pts");
    points->SetValue(5, true);
    EXPECT_EQ(label->Text(), "5 pts");
}

} // namespace ui_resource_points_test
