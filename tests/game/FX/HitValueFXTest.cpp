/*
 * Checks a label that shows a shortened number in a style chosen by type, then fades and hides
 * itself after 1.5 s. The fixture builds it hidden below a figure; Play makes it visible, and the
 * tests read its text, style and active state while time is stepped. A Play during a running one
 * replaces the value but does not extend the time. The last test takes the bundled prefab through
 * the same path.
 */
#include "game/FX/HitValueFX.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;
using game::HitValueFX;

namespace hit_value_fx_test {

class HitValueFXTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* figure = SceneObject::Create("Figure");
        auto* object = RectTransform::Create("HitValue", figure->transform())->sceneObject();
        object->SetActive(false);
        // The label and the effect share one object, so hiding the label deactivates the effect as
        // well.
        label = object->AddComponent<Label>();
        value = object->AddComponent<HitValueFX>();
    }
    bool Shown() const { return label->sceneObject()->ActiveSelf(); }

    Label* label = nullptr;
    HitValueFX* value = nullptr;
};

TEST_F(HitValueFXTest, ShowsTheValueInItsShortForm) {
    // The short form keeps one decimal, cut off and not rounded: 1999 is 1.999 thousand and gives
    // 1.9k, 1250 gives 1.2k. A zero decimal is dropped, so 1000 is 1k.
    struct Case {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1k"}, {1250, "1.2k"}, {1999, "1.9k"}, {2'580'000, "2.5m"}};
    for (const Case& c : cases) {
        value->Play(c.value, HitValueFX::Type::Normal);
        EXPECT_EQ(label->Text(), c.text) << c.value;
    }
}

TEST_F(HitValueFXTest, EachTypeHasItsSizeColourAndGradient) {
    struct Case {
        HitValueFX::Type type;
        float fontSize;
        Color color;
        bool gradient;
    } cases[] = {{HitValueFX::Type::Strong, 54, Color::White(), true},
                 {HitValueFX::Type::Weak, 40, Color(0.8f, 0.95f, 1, 1), false},
                 {HitValueFX::Type::Normal, 50, Color::White(), false}};
    for (const Case& c : cases) {
        value->Play(12, c.type);
        EXPECT_EQ(label->FontSize(), c.fontSize) << static_cast<int>(c.type);
        EXPECT_EQ(label->color(), c.color) << static_cast<int>(c.type);
        EXPECT_EQ(label->EnableVertexGradient(), c.gradient) << static_cast<int>(c.type);
    }
    try {
        // The cast makes a value that matches none of the types above. Play must refuse it and
        // name the parameter, not fall back to some style.
        value->Play(12, static_cast<HitValueFX::Type>(3));
        FAIL() << "an unknown type is refused";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
}

TEST_F(HitValueFXTest, ShowsForOnePointFiveSecondsFadingOutOverTheLastTenth) {
    value->Play(40, HitValueFX::Type::Weak);
    EXPECT_TRUE(Shown());
    // The stops surround the fade from 1.4 s to 1.5 s: opaque at 1.4 s, partly transparent at 1.46
    // s, hidden at 1.52 s.
    StepSeconds(1.4f, 0.02f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(label->color().a, 1.f);
    StepSeconds(0.06f, 0.02f);
    EXPECT_TRUE(Shown());
    EXPECT_LT(label->color().a, 1.f) << "fading";
    EXPECT_GT(label->color().a, 0.f);
    StepSeconds(0.06f, 0.02f);
    EXPECT_FALSE(Shown());

    // Shown again, it is opaque and stays its full time.
    value->Play(41, HitValueFX::Type::Weak);
    EXPECT_EQ(label->color(), Color(0.8f, 0.95f, 1, 1));
    StepSeconds(1.3f, 0.02f);
    EXPECT_TRUE(Shown());
}

TEST_F(HitValueFXTest, ALaterPlayShowsItsValueButHidesWithTheFirst) {
    value->Play(10, HitValueFX::Type::Normal);
    // The first play ends at 1.5 s. The second starts at 1 s and would last until 2.5 s on its
    // own, yet the label is gone at 1.52 s and still hidden at 2.52 s.
    StepSeconds(1.f, 0.02f);
    value->Play(20, HitValueFX::Type::Strong);
    EXPECT_EQ(label->Text(), "20");
    StepSeconds(0.52f, 0.02f);
    EXPECT_FALSE(Shown()) << "the first play's time is up";
    StepSeconds(1.f, 0.02f);
    EXPECT_FALSE(Shown()) << "the second play ended with the label";
}

TEST_F(HitValueFXTest, TheBundledDamageNumberStartsHiddenAndPlays) {
    auto* original = Resources::Load<HitValueFX>("Prefabs/FX/HitValueFX");
    ASSERT_NE(original, nullptr);
    auto* figure = SceneObject::Create("Unit");
    HitValueFX* number = Object::Instantiate(original, figure->transform(), false);
    ASSERT_NE(number->ValueText(), nullptr);
    EXPECT_EQ(number->ValueText()->sceneObject(), number->sceneObject());
    EXPECT_FALSE(number->sceneObject()->ActiveSelf());
    number->Play(1500, HitValueFX::Type::Strong);
    EXPECT_TRUE(number->sceneObject()->ActiveInHierarchy());
    EXPECT_EQ(number->ValueText()->Text(), "1.5k");
    // A gradient with equal colours at top and bottom would be switched on and still not be seen,
    // so the prefab has to bring two different ones.
    EXPECT_NE(number->ValueText()->ColorGradient().topLeft, number->ValueText()->ColorGradient().bottomLeft)
        << "its gradient is set for strong hits";
    StepSeconds(1.6f);
    EXPECT_FALSE(number->sceneObject()->ActiveSelf());
}

} // namespace hit_value_fx_test
