#include "engine/ui/ScrollRect.h"

#include "UITestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A 400 × 400 view at the screen's centre over a 1200-unit-tall list that starts at its top.
class ScrollRectTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        auto* view = MakeImage("View", canvas->transform(), {}, {400, 400});
        content = RectTransform::Create("Content", view->transform());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        scroll->OnValueChanged().AddListener([this](Vector2 p) { positions.push_back(p.y); });
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, TheNormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    // Only the vertical axis scrolls.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEdges) {
    Step();
    positions.clear();
    // The drag begins at the first move past the threshold (25 units up); from there on the
    // content follows the finger.
    UIDriver::DragAt(Centre(), {0, 100}, 4);
    Step(6);
    EXPECT_NEAR(content->AnchoredPosition().y, 75, 1e-3f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 1 - 75.0f / 800, 1e-5f);

    // Clamped: pulling down past the top stops there.
    UIDriver::DragAt(Centre(), {0, -300}, 3);
    Step(5);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, AnElasticViewStretchesPastItsEdgeAndSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Input::TouchDown(0, Centre());
    Input::TouchMove(0, Centre() + Vector2(0, -20));
    Input::TouchMove(0, Centre() + Vector2(0, -200));
    Step(3);
    float pulled = content->AnchoredPosition().y;
    // Pulled past the top with resistance: less than the finger moved past the drag start.
    EXPECT_LT(pulled, -10);
    EXPECT_GT(pulled, -200);
    Input::TouchUp(0);
    Step();
    StepSeconds(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, TheMouseWheelScrollsTheViewUnderTheMouse) {
    scroll->SetScrollSensitivity(50);
    Input::MouseMove(Centre());
    Input::Scroll({0, -1});
    Step(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 50, 1e-3f);
    Input::MouseMove({10, 10});
    Input::Scroll({0, -1});
    Step(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 50, 1e-3f);
}

} // namespace
