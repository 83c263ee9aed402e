/*
 * Checks the floating label that shows a hit's number, follows a target, rises, fades and returns
 * to the pool after 0.75 seconds. One fixture builds a template in code with a simple fade; the
 * other loads the bundled prefab. Tests spawn a copy from the pool, call Display and step time in
 * small slices, looking at the label just before and just after its end.
 */
#include "game/UI/WorldSpace/UIHitResult.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_hit_result_test {

using engine::Vector3;
using game::UIHitResult;

// The label template: a text child whose alpha falls from 1 to 0 over the label's time.
class UIHitResultTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::SceneObject::Create("HitResult");
        object->SetActive(false);
        auto* textObject = engine::SceneObject::Create("Text");
        textObject->transform()->SetParent(object->transform(), false);
        auto* text = textObject->AddComponent<engine::Label>();
        original = object->AddComponent<UIHitResult>();
        testing_support::SetField(original, "_text", "#t", {{"t", text}});
        // The fade is a falling line over the label's whole life, so its alpha is about 1 minus
        // the share of time passed.
        testing_support::SetField(original, "_textAlphaOverTime",
                                  {{"keys", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}});
    }
    UIHitResult* Spawn(const Vector3& at) {
        UIHitResult* label = orvane::Pool::Instance()->Spawn(original);
        label->transform()->SetPosition(at);
        return label;
    }
    UIHitResult* original = nullptr;
};

TEST_F(UIHitResultTest, ALabelFollowsItsTargetRisesAndEndsAfterThreeQuartersOfASecond) {
    auto* target = engine::SceneObject::Create("Unit")->transform();
    UIHitResult* label = Spawn(Vector3::Zero());
    label->Display({1500, false}, UIHitResult::ColorType::Red, target);
    EXPECT_EQ(label->Text()->Text(), "1.5k");
    EXPECT_EQ(label->Text()->ColorGradient().bottomLeft, engine::Color(engine::Color32{255, 49, 49, 255}));
    EXPECT_FLOAT_EQ(label->Text()->color().a, 1.f);
    target->SetPosition(Vector3(3, 0, 4));
    // Half of 0.75 seconds, so the rise and the alpha should both be near 0.5. One step of 0.025
    // is about 0.033 of the life, which the tolerance of 0.04 allows for.
    StepSeconds(0.375f, 0.025f);
    EXPECT_EQ(label->transform()->Position(), Vector3(3, 0, 4));
    EXPECT_NEAR(label->Text()->transform()->LocalPosition().z, 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(label->Text()->transform()->LocalPosition().y, 1.8f);
    EXPECT_NEAR(label->Text()->color().a, 0.5f, 0.1f);

    engine::Object::Destroy(target->sceneObject());
    // This makes 0.675 seconds, still short of the end; the next 0.1 leads to 0.775 and past it.
    StepSeconds(0.3f, 0.025f);
    EXPECT_TRUE(label->sceneObject()->ActiveSelf());
    EXPECT_EQ(label->transform()->Position(), Vector3(3, 0, 4)) << "a lost target leaves the label in place";
    StepSeconds(0.1f, 0.025f);
    EXPECT_TRUE(label->IsUnspawned()) << "ends on time";
}

TEST_F(UIHitResultTest, ALabelWithoutTargetStaysAndStandsStillWhileTimeDoes) {
    UIHitResult* label = Spawn(Vector3(1, 2, 3));
    label->Display({7, true}, UIHitResult::ColorType::Green, nullptr);
    engine::Time::SetTimeScale(0.f);
    // Two seconds would end the label more than twice over if it ran on real time.
    StepSeconds(2.f, 0.1f);
    EXPECT_FALSE(label->IsUnspawned()) << "game time stands still";
    engine::Time::SetTimeScale(1.f);
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(label->transform()->Position(), Vector3(1, 2, 3));
    // Only the time after the restart counts: 0.5 + 0.3 = 0.8 seconds, just past the end.
    StepSeconds(0.3f, 0.05f);
    EXPECT_TRUE(label->IsUnspawned());
    EXPECT_THROW(label->Display({1, false}, static_cast<UIHitResult::ColorType>(3), nullptr),
                 engine::ArgumentOutOfRangeException);
}

} // namespace ui_hit_result_test

namespace ui_hit_result_test {

class UIHitResultTemplateTest : public testing_support::EngineTest {};

TEST_F(UIHitResultTemplateTest, TheBundledLabelFadesOutBeforeItEnds) {
    auto* original = engine::Resources::Load<UIHitResult>("Prefabs/UI/UIHitResult");
    ASSERT_NE(original, nullptr);
    UIHitResult* label = orvane::Pool::Instance()->Spawn(original);
    label->Display({42, false}, UIHitResult::ColorType::Gray, nullptr);
    ASSERT_NE(label->Text(), nullptr);
    EXPECT_EQ(label->Text()->Text(), "42");
    EXPECT_FLOAT_EQ(label->Text()->color().a, 1.f);
    // At 0.72 seconds the label is still shown but must be nearly clear, so that it does not
    // vanish abruptly at 0.75.
    StepSeconds(0.72f, 0.02f);
    EXPECT_LT(label->Text()->color().a, 0.3f);
    StepSeconds(0.1f, 0.02f);
    EXPECT_TRUE(label->IsUnspawned());
}

} // namespace ui_hit_result_test
