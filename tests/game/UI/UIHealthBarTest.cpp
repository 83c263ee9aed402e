/*
 * Checks a health bar's fills, texts, shield badge, glow and fade by setting values and stepping
 * through the animations. The first fixture builds the bar by hand and wires its private fields by
 * name, so each part can be inspected directly. The second loads the bundled prefab to check that
 * its own wiring works. A new value shows at once in the text and the main fill, while the delayed
 * fill, the glow and the fade need time to pass.
 */
#include "game/UI/UIHealthBar.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UIResourcePoints.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_health_bar_test {

using engine::Color;
using game::UIHealthBar;

class UIHealthBarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::RectTransform::Create("HealthBar");
        // Everything is built and wired while inactive, so the bar first becomes active with its
        // fields set and its images in their starting colours.
        root->sceneObject()->SetActive(false);
        group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
        fill = Child<engine::Image>("Fill", root);
        delay = Child<engine::Image>("FillDelay", root);
        delay->SetColor(kDelayColor);
        text = Child<engine::Label>("Health", root);
        glow = Child<engine::Image>("Glow", root);
        glow->SetColor(Color(1, 1, 1, 0));
        auto* shield = engine::RectTransform::Create("Shield", root);
        shieldText = Child<engine::Label>("Value", shield);
        shieldPoints = shieldText->sceneObject()->AddComponent<game::UIResourcePoints>();
        testing_support::SetField(shieldPoints, "_countText", "#t", {{"t", shieldText}});
        bar = root->sceneObject()->AddComponent<UIHealthBar>();
        // Each call has its own table of ids, so a short id can be reused: "#g" means the canvas
        // group in one call and the glow image in another.
        testing_support::SetField(bar, "_canvasRectTransform", "#r", {{"r", root}});
        testing_support::SetField(bar, "_canvasGroup", "#g", {{"g", group}});
        testing_support::SetField(bar, "_fillImage", "#f", {{"f", fill}});
        testing_support::SetField(bar, "_fillDelayImage", "#d", {{"d", delay}});
        testing_support::SetField(bar, "_healthValueText", "#t", {{"t", text}});
        testing_support::SetField(bar, "_glowImage", "#g", {{"g", glow}});
        testing_support::SetField(bar, "_shieldObject", "#s", {{"s", shield->sceneObject()}});
        testing_support::SetField(bar, "_shieldValueText", "#t", {{"t", shieldText}});
        testing_support::SetField(bar, "_shieldResourcePoints", "#p", {{"p", shieldPoints}});
        shieldObject = shield->sceneObject();
        // Starts hidden, so the badge can appear only through a positive shield value.
        shieldObject->SetActive(false);
        root->sceneObject()->SetActive(true);
    }
    template <class T>
    T* Child(const char* name, engine::Transform* parent) {
        return engine::RectTransform::Create(name, parent)->sceneObject()->template AddComponent<T>();
    }

    // Differs from white, so the tests can tell the flash from the colour that the delayed fill
    // returns to.
    static constexpr Color kDelayColor{1, 0.8f, 0.2f, 1};
    UIHealthBar* bar = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image *fill = nullptr, *delay = nullptr, *glow = nullptr;
    engine::Label *text = nullptr, *shieldText = nullptr;
    game::UIResourcePoints* shieldPoints = nullptr;
    engine::SceneObject* shieldObject = nullptr;
};

TEST_F(UIHealthBarTest, ADropLeavesTheDelayedFillBehindForASecond) {
    bar->SetHealthValue(100, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
    // The timeline from this drop: the flash is over at 0.3 s, the delayed fill still waits at
    // 0.95 s, is on its way at 1.25 s and has settled on 0.6 at 1.75 s.
    bar->SetHealthValue(60, 100);
    EXPECT_EQ(text->Text(), "60");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 1.f);
    EXPECT_EQ(delay->color(), Color::White()) << "the delayed fill flashes";
    StepSeconds(0.3f);
    EXPECT_EQ(delay->color(), kDelayColor);
    StepSeconds(0.65f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 1.f) << "still waiting";
    StepSeconds(0.3f);
    EXPECT_LT(delay->FillAmount(), 1.f);
    EXPECT_GT(delay->FillAmount(), 0.6f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);

    bar->SetHealthValue(90, 100);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.9f) << "a rise moves both fills at once";
}

TEST_F(UIHealthBarTest, ALaterDropRestartsTheWaitAndAnEmptyBarFadesOut) {
    bar->SetHealthValue(100, 100);
    bar->SetHealthValue(50, 100);
    StepSeconds(0.8f);
    // The second drop comes 0.8 s after the first. At 1.6 s a wait counted from the first would be
    // over, but only 0.8 s have passed since the second, so the delayed fill has not moved. By 2.4
    // s it has reached zero and the bar has begun to fade.
    bar->SetHealthValue(0, 100);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 1.f) << "the wait counts from the last drop";
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.f);
    EXPECT_LT(group->Alpha(), 1.f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // The root was created without a parent or an offset, so zero is where it stood before the
    // shake.
    EXPECT_EQ(bar->transform()->LocalPosition(), engine::Vector3::Zero()) << "the shake ends where it began";
}

TEST_F(UIHealthBarTest, TheMaximumShowsAfterTheValueWhenAsked) {
    testing_support::SetField(bar, "_displayMaxHealthValue", true);
    bar->SetHealthValue(1500, 12000);
    // Thousands are shortened to one decimal, which is kept even when it is zero: 12000 reads
    // 12.0k.
    EXPECT_EQ(text->Text(), "1.5k / 12.0k");
}

TEST_F(UIHealthBarTest, TheShieldBadgeShowsWhileTheShieldIsPositive) {
    bar->SetShieldValue(5);
    EXPECT_TRUE(shieldObject->ActiveSelf());
    EXPECT_EQ(shieldText->Text(), "5");
    // The enlarged scale is there as soon as the value is set, and 0.3 s is enough for it to
    // return to 1.
    EXPECT_FLOAT_EQ(shieldText->transform()->LocalScale().x, 1.5f) << "the number pops";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(shieldText->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(shieldObject->transform()->LocalScale().x, 1.f);
    bar->SetShieldValue(0);
    EXPECT_FALSE(shieldObject->ActiveSelf());
    // The counter follows the shield down to zero even though the badge that shows it is now
    // hidden.
    EXPECT_EQ(shieldPoints->Value(), 0);
}

TEST_F(UIHealthBarTest, TheGlowFadesInItsColourAndOutAgain) {
    // The order of the cases matters. None has no colour of its own and only takes the alpha to
    // zero, so its expected value keeps the colour of the Weak case before it.
    struct Case {
        UIHealthBar::GlowType type;
        Color expected;
    } cases[] = {
        {UIHealthBar::GlowType::Strong, UIHealthBar::StrongTargetGlowColor},
        {UIHealthBar::GlowType::Weak, UIHealthBar::WeakTargetGlowColor},
        {UIHealthBar::GlowType::None,
         Color(UIHealthBar::WeakTargetGlowColor.r, UIHealthBar::WeakTargetGlowColor.g,
               UIHealthBar::WeakTargetGlowColor.b, 0)},
    };
    for (const Case& c : cases) {
        bar->SetGlow(c.type);
        StepSeconds(0.3f);
        EXPECT_EQ(glow->color(), c.expected) << static_cast<int>(c.type);
    }
    // Black is not the glow's present colour, so if setting None again started a fade, it would
    // overwrite it and the check would fail.
    glow->SetColor(Color::Black());
    bar->SetGlow(UIHealthBar::GlowType::None);
    StepSeconds(0.3f);
    EXPECT_EQ(glow->color(), Color::Black()) << "the same glow again does nothing";
}

TEST_F(UIHealthBarTest, TheBarIsTransparentWhileDisabled) {
    bar->SetEnabled(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // Set switches the disabled bar back on by itself and makes it opaque, with the fill at 250 /
    // 1000 = 0.25 and no frame needed.
    bar->Set(250, 1000, game::UnitData::CategoryType::Ranged);
    EXPECT_TRUE(bar->Enabled());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(text->Text(), "250");
}

} // namespace ui_health_bar_test

namespace ui_health_bar_test {

// Needs no SetUp of its own, because the prefab arrives with its parts already connected.
class UIHealthBarTemplateTest : public testing_support::EngineTest {};

TEST_F(UIHealthBarTemplateTest, TheBundledBarShowsHealthAndItsShieldBadge) {
    auto* original = engine::Resources::Load<UIHealthBar>("Prefabs/UI/UIHealthBar");
    ASSERT_NE(original, nullptr);
    // Works on a copy, so the health and shield values are not set on the loaded original.
    auto* bar = engine::Object::Instantiate(original);
    bar->SetHealthValue(300, 400);
    EXPECT_FLOAT_EQ(bar->FillImage()->FillAmount(), 0.75f);
    // The bar starts full, so 300 of 400 counts as a drop. No time passes here, and the delayed
    // fill is still at 1.
    EXPECT_FLOAT_EQ(bar->FillDelayImage()->FillAmount(), 1.f);
    engine::Transform* shieldTransform = bar->transform()->Find("Shield");
    ASSERT_NE(shieldTransform, nullptr);
    engine::SceneObject* shield = shieldTransform->sceneObject();
    EXPECT_FALSE(shield->ActiveSelf());
    bar->SetShieldValue(12);
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_EQ(bar->ShieldResourcePoints()->Value(), 12);
    // The bar built by hand above has no icon, so this is the one check that the prefab supplies
    // one.
    EXPECT_NE(bar->ShieldResourcePoints()->Icon(), nullptr);
}

} // namespace ui_health_bar_test
