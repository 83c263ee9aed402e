/*
 * Checks that a label counts from the number it shows to a new target, following a curve over
 * time. The component reads its starting number from the label's text under the current culture,
 * so each test sets the culture before making one.
 */
#include "orvane/UI/NumberTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/globalization/NumberFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

using orvane::NumberTransition;

class NumberTransitionTest : public testing_support::EngineTest {
protected:
    // The text and the curve are set while the object is inactive, so the component finds both
    // when it wakes. The straight curve makes progress equal to the seconds passed, with the
    // target reached after one second.
    NumberTransition* Make(const std::string& text) {
        auto* rect = RectTransform::Create("Counter");
        rect->sceneObject()->SetActive(false);
        label = rect->sceneObject()->AddComponent<Label>();
        label->SetText(text);
        auto* transition = rect->sceneObject()->AddComponent<NumberTransition>();
        transition->Speed = AnimationCurve::Linear(0, 0, 1, 1);
        rect->sceneObject()->SetActive(true);
        return transition;
    }
    Label* label = nullptr;
};
TEST_F(NumberTransitionTest, TheLabelCountsAlongTheCurveToTheTarget) {
    CultureInfo::SetCurrentCulture("en-US");
    NumberTransition* transition = Make("1,200");
    EXPECT_EQ(transition->Number(), 1200.0f);
    transition->Change(1500);
    EXPECT_EQ(label->Text(), "1,200");
    StepSeconds(0.5f, 0.05f);
    // Half of the way from 1200 to 1500 is 1350. One step of 0.05 seconds is worth 15, so 8 allows
    // about half a step.
    EXPECT_NEAR(transition->Number(), 1350, 8);
    // Changed half-way: it counts from what it shows.
    transition->Change(1000);
    float from = transition->Number();
    Step(1, 0.05f);
    EXPECT_LT(transition->Number(), from);
    StepSeconds(1.1f, 0.05f);
    EXPECT_EQ(label->Text(), "1,000");
    EXPECT_EQ(transition->Number(), 1000.0f);
}

TEST_F(NumberTransitionTest, ATextThatIsNoNumberStartsFromZero) {
    CultureInfo::SetCurrentCulture("fr-FR");
    // In French the comma is the decimal sign; in the test above it separates thousands.
    EXPECT_EQ(Make("12,5")->Number(), 12.5f);
    NumberTransition* transition = Make("soon");
    EXPECT_EQ(transition->Number(), 0.0f);
    transition->Change(2000);
    StepSeconds(1.2f, 0.05f);
    EXPECT_EQ(transition->Number(), 2000.0f);
    EXPECT_EQ(label->Text(), NumberFormat::Format(2000.0f, "N0"));
}

} // namespace
