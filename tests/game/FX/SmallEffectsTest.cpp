/*
 * Checks small visual helpers: tiles and props that randomize themselves when activated, a colour
 * flash on a tool's materials, a button that shrinks under a finger and a ray that sweeps across.
 * Random results are pinned by scripting the numbers drawn, and animations by stepping time and
 * reading scale, colour or position at chosen moments. Components that act on activation are added
 * to inactive objects, configured and only then activated, because a setting made later would miss
 * that moment.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestSupport.h"
#include "game/FX/RandomizeProp.h"
#include "game/FX/RandomizeTile.h"
#include "game/FX/ToolFX.h"
#include "game/FX/UIButtonAnimationFX.h"
#include "game/FX/UIRayFX.h"
#include "orvane/FX/ShaderHash.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using testing_support::SetField;

namespace small_effects_test {

class SmallEffectsTest : public testing_support::EngineTest {};

TEST_F(SmallEffectsTest, ACheckerboardKeepsEveryOtherFiveUnitCell) {
    // The expected values fit a cell number of coordinate / 5 with halves rounded to even, where
    // even cells are gaps: 2.5 gives 0.5 and so 0, 7.5 gives 1.5 and so 2, both removed, while 5
    // gives 1 and stays. Rounding halves away from zero would keep 2.5. At -5 the cell is -1,
    // which must count as odd although its remainder in C++ is negative. The height of 3 in the
    // fourth case takes no part.
    struct Case {
        Vector3 position;
        bool kept;
    } cases[] = {{{2.5f, 0, 0}, false}, {{7.5f, 0, 0}, false},  {{5, 0, 0}, true},
                 {{0, 3, 5}, true},     {{-2.5f, 0, 0}, false}, {{-5, 0, 0}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::RandomizeTile::IsCheckerboardGap(c.position), !c.kept) << c.position.x;
        auto* tile = SceneObject::Create("Tile");
        tile->SetActive(false);
        tile->transform()->SetPosition(c.position);
        SetField(tile->AddComponent<game::RandomizeTile>(), "_checkerboard", true);
        // The reference turns false once the tile is destroyed, which the raw pointer could not
        // show.
        Ref<SceneObject> ref(tile);
        tile->SetActive(true);
        Step();
        EXPECT_EQ(static_cast<bool>(ref), c.kept) << c.position.x << ", " << c.position.z;
    }
}

TEST_F(SmallEffectsTest, ATileDrawsItsMirroringSpriteAndQuarterTurnOnceThenRemovesItself) {
    std::vector<Sprite*> sprites{Asset::Create<Sprite>("Grass"), Asset::Create<Sprite>("Dirt"),
                                 Asset::Create<Sprite>("Stones")};
    // The numbers are listed in the order the tile draws them. One draw decides the mirroring of
    // both axes, and 0.5 itself does not mirror. The last one counts quarter turns: 3 gives 270
    // degrees, 1 gives 90.
    struct Case {
        double flip, sprite, quarter;
        bool flipped;
        float yaw;
    } cases[] = {{0.7, 2, 3, true, 270}, {0.5, 0, 1, false, 90}};
    for (const Case& c : cases) {
        auto* tile = SceneObject::Create("Tile");
        tile->SetActive(false);
        tile->transform()->SetLocalEulerAngles({90, 0, 0});
        auto* renderer = tile->AddComponent<SpriteRenderer>();
        auto* randomize = tile->AddComponent<game::RandomizeTile>();
        randomize->SetTileSprites({sprites[0], sprites[1], sprites[2]});
        SetField(randomize, "_randomize90Rotation", true);
        Random::Script({c.flip, c.sprite, c.quarter});
        tile->SetActive(true);
        // Nothing left in the script means that all three numbers were drawn during activation,
        // before any step.
        EXPECT_EQ(Random::ScriptRemaining(), 0u);
        EXPECT_EQ(renderer->FlipX(), c.flipped) << c.flip;
        EXPECT_EQ(renderer->FlipY(), c.flipped) << c.flip;
        EXPECT_EQ(renderer->sprite(), sprites[static_cast<std::size_t>(c.sprite)]);
        const Vector3 euler = tile->transform()->LocalEulerAngles();
        EXPECT_NEAR(euler.x, 90.f, 1e-3f);
        // Compared as a rotation, since with a pitch of 90 degrees yaw and roll turn about the
        // same axis and the angles read back may be split differently between them.
        EXPECT_PRED_FORMAT3(test::SameRotation, tile->transform()->LocalRotation(),
                            Quaternion::Euler(90, c.yaw, 0), 0.01f);
        Step();
        EXPECT_EQ(tile->GetComponent<game::RandomizeTile>(), nullptr) << "removed itself";
    }

    // Without sprites or the quarter turn only the mirroring is drawn.
    auto* plain = SceneObject::Create("Plain");
    plain->SetActive(false);
    plain->AddComponent<SpriteRenderer>()->SetSprite(sprites[1]);
    plain->AddComponent<game::RandomizeTile>();
    // Recording starts just before the activation, so the count covers only what this tile draws.
    Random::StartRecording();
    plain->SetActive(true);
    EXPECT_EQ(Random::StopRecording().size(), 1u);
    EXPECT_EQ(plain->GetComponent<SpriteRenderer>()->sprite(), sprites[1]);
}

TEST_F(SmallEffectsTest, APropTakesARandomUprightHeadingAndSize) {
    auto* parent = SceneObject::Create("Camp");
    // The tilted parent makes local and world rotation differ, so a heading written to the local
    // rotation would be noticed.
    parent->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    auto* prop = SceneObject::Create("Barrel", parent->transform());
    prop->SetActive(false);
    // This tilt has to disappear: only the drawn heading may remain in the world rotation.
    prop->transform()->SetLocalEulerAngles({20, 10, 5});
    prop->AddComponent<game::RandomizeProp>();
    // The heading in degrees is drawn first, then one factor used for all three axes of the scale.
    Random::Script({135, 1.08});
    prop->SetActive(true);
    EXPECT_PRED_FORMAT3(test::SameRotation, prop->transform()->Rotation(), Quaternion::Euler(0, 135, 0),
                        0.01f)
        << "the world rotation, whatever the parent";
    EXPECT_NEAR_V(prop->transform()->LocalScale(), Vector3(1.08f, 1.08f, 1.08f), 1e-4f);
}

class ToolFXTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = SceneObject::Create("Anvil");
        object->SetActive(false);
        renderer = object->AddComponent<MeshRenderer>();
        // Two materials, so that the tests can tell an overlay written to every slot from one
        // written to the first only.
        renderer->SetSharedMaterials({Asset::Create<Material>("Iron"), Asset::Create<Material>("Wood")});
        tool = object->AddComponent<game::ToolFX>();
        object->SetActive(true);
    }
    std::vector<Color> Overlays() {
        std::vector<Color> colors;
        for (Material* material : renderer->materials())
            colors.push_back(material->GetColor(orvane::ShaderHash::OverlayColor));
        return colors;
    }
    // Reads slot 0, while the flash test takes red and green from slot 1, so between them both
    // slots are checked.
    float Alpha() { return Overlays()[0].a; }

    MeshRenderer* renderer = nullptr;
    game::ToolFX* tool = nullptr;
};

TEST_F(ToolFXTest, TheOverlayColourGoesOnEveryMaterial) {
    tool->SetOverlayColor(Color(0, 1, 0, 0.5f));
    EXPECT_EQ(tool->OverlayColor(), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(Overlays(), (std::vector<Color>{Color(0, 1, 0, 0.5f), Color(0, 1, 0, 0.5f)}));
    tool->SetEnabled(false);
    EXPECT_EQ(Overlays(), (std::vector<Color>{Color::Clear(), Color::Clear()})) << "cleared when disabled";
}

TEST_F(ToolFXTest, OnlyTierDifferencesOfMinusTwoAndBelowMinusThreeFlashRed) {
    // -2 flashes for 0.5 s, and -4 and -9 for 1 s. The -3 between them gives no flash, nor does
    // anything from -1 up.
    struct Case {
        int tierDiff;
        float duration; // 0: no flash
    } cases[] = {{-3, 0}, {-1, 0}, {0, 0}, {2, 0}, {-2, 0.5f}, {-4, 1}, {-9, 1}};
    for (const Case& c : cases) {
        tool->SetOverlayColor(Color::Clear());
        tool->Flash(c.tierDiff);
        EXPECT_EQ(Tweens::IsTweening(tool), c.duration > 0) << c.tierDiff;
        if (c.duration == 0) continue;
        // One frame into the 0.5 s flash the progress is 0.1, and the fourth power takes only
        // 0.0001 off the alpha.
        Step(1, 0.05f);
        EXPECT_EQ(Overlays()[1].r, 1.f) << c.tierDiff;
        EXPECT_EQ(Overlays()[1].g, 0.f) << c.tierDiff;
        EXPECT_GT(Alpha(), 0.99f) << "in-quart: slow at first";
        // This stops one frame before the end: 0.05 + 0.4 = 0.45 s of 0.5 s, where the overlay
        // must still be visible. The 0.1 s after it passes the end.
        StepSeconds(c.duration - 0.1f, 0.05f);
        EXPECT_GT(Alpha(), 0.f) << c.tierDiff;
        StepSeconds(0.1f, 0.05f);
        EXPECT_EQ(Alpha(), 0.f) << c.tierDiff;
        EXPECT_FALSE(Tweens::IsTweening(tool));
    }
}

TEST_F(ToolFXTest, AFlashReplacesTheOneRunning) {
    tool->Flash(-4);
    // The red flash lasts 1 s and is half done when the blue one starts. At 0.75 s the blue one
    // has ended but the red one would still be writing, and the last check at 1.25 s lies after
    // both. The colour stays blue because only the alpha fades.
    StepSeconds(0.5f, 0.05f);
    tool->Flash(Color::Blue(), 0.2f);
    StepSeconds(0.25f, 0.05f);
    EXPECT_EQ(Overlays()[0], Color(0, 0, 1, 0)) << "the red flash stopped writing";
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(Overlays()[0], Color(0, 0, 1, 0));
}

TEST_F(ToolFXTest, TheShaderGoesToEveryActiveMeshRendererBelow) {
    // These children are added after the tool was activated, so the renderers have to be looked up
    // when the shader is set.
    auto* child = SceneObject::Create("Handle", tool->transform());
    auto* childRenderer = child->AddComponent<MeshRenderer>();
    childRenderer->SetSharedMaterial(Asset::Create<Material>("Leather"));
    auto* hidden = SceneObject::Create("Spare", tool->transform());
    hidden->SetActive(false);
    auto* hiddenRenderer = hidden->AddComponent<MeshRenderer>();
    hiddenRenderer->SetSharedMaterial(Asset::Create<Material>("Spare"));
    Shader* ghost = Shader::Find("Game/Ghost");
    tool->SetShaderToMaterials(ghost);
    for (Material* material : renderer->materials())
        EXPECT_EQ(material->shader(), ghost);
    EXPECT_EQ(childRenderer->material()->shader(), ghost);
    EXPECT_NE(hiddenRenderer->SharedMaterial()->shader(), ghost);
}

class UIButtonAnimationFXTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        button = MakeButton("Play", MakeCanvas("Canvas")->transform(), clicks);
        fx = button->sceneObject()->AddComponent<game::UIButtonAnimationFX>();
        root = button->transform();
    }
    // One axis stands for the whole size.
    float Scale() const { return root->LocalScale().x; }

    int clicks = 0;
    Button* button = nullptr;
    game::UIButtonAnimationFX* fx = nullptr;
    Transform* root = nullptr;
    const Vector2 kOn = Centre();
    const Vector2 kOff{40, 40};
};

TEST_F(UIButtonAnimationFXTest, PressingShrinksAndReleasingSpringsBackEvenWithTimeStopped) {
    // With the time scale at 0 the button can only move if its animation runs on unscaled time.
    Time::SetTimeScale(0);
    Input::TouchDown(0, kOn);
    Step();
    EXPECT_TRUE(fx->IsPressed());
    EXPECT_TRUE(fx->IsPointerDown());
    StepSeconds(0.2f);
    EXPECT_NEAR(Scale(), 0.85f, 1e-4f);
    Input::TouchUp(0);
    Step();
    EXPECT_FALSE(fx->IsPressed());
    float largest = 0.f;
    // Looks at every frame, because the overshoot lies between the pressed size and the final one
    // and a check at the end would miss it.
    for (int frame = 0; frame < 48; ++frame) {
        Step();
        largest = std::max(largest, Scale());
    }
    EXPECT_GT(largest, 1.01f) << "elastic: it overshoots";
    EXPECT_NEAR(Scale(), 1.f, 1e-4f);
}

TEST_F(UIButtonAnimationFXTest, DraggedOffItReleasesAndComingBackPressesAgain) {
    Input::TouchDown(0, kOn);
    StepSeconds(0.2f);
    // This separates the two states: IsPressed needs the finger on the button, IsPointerDown lasts
    // until the finger is lifted, wherever it is.
    Input::TouchMove(0, kOff);
    Step();
    EXPECT_FALSE(fx->IsPressed());
    EXPECT_TRUE(fx->IsPointerDown()) << "the finger is still down";
    StepSeconds(0.8f);
    EXPECT_NEAR(Scale(), 1.f, 1e-4f);
    Input::TouchMove(0, kOn);
    Step();
    EXPECT_TRUE(fx->IsPressed());
    StepSeconds(0.2f);
    EXPECT_NEAR(Scale(), 0.85f, 1e-4f);
    Input::TouchUp(0);
    Step();
    EXPECT_FALSE(fx->IsPressed());
    EXPECT_FALSE(fx->IsPointerDown());

    // Entering with no finger down presses nothing.
    Input::MouseMove(kOn);
    Step();
    EXPECT_FALSE(fx->IsPressed());
}

TEST_F(UIButtonAnimationFXTest, ADisabledButtonStaysStillAndDisablingReleases) {
    button->SetInteractable(false);
    Input::TouchDown(0, kOn);
    StepSeconds(0.2f);
    EXPECT_FALSE(fx->IsPressed());
    // Compared exactly, as no animation may have touched the scale.
    EXPECT_EQ(Scale(), 1.f);
    // The refused touch is lifted first, so that the next one is a new press on the enabled
    // button.
    Input::TouchUp(0);
    Step();

    button->SetInteractable(true);
    Input::TouchDown(0, kOn);
    StepSeconds(0.2f);
    ASSERT_TRUE(fx->IsPressed());
    // The state is cleared at once, without a step, while the scale still returns to 1 afterwards,
    // although the component is disabled.
    fx->SetEnabled(false);
    EXPECT_FALSE(fx->IsPressed());
    EXPECT_FALSE(fx->IsPointerDown());
    StepSeconds(0.8f);
    EXPECT_NEAR(Scale(), 1.f, 1e-4f);
}

TEST_F(SmallEffectsTest, TheRaySweepsTwoSecondsAfterItIsShownAndEveryThreeAndThreeQuarterSeconds) {
    auto* rect = RectTransform::Create("Ray");
    // The height of 12 must survive the sweeps, which move the ray along x only.
    rect->SetAnchoredPosition({0, 12});
    auto* ray = rect->sceneObject()->AddComponent<game::UIRayFX>();
    std::vector<float> sweepStarts;
    // The ray begins at 0, so its first jump to the left end is not mistaken for a sweep.
    float last = rect->AnchoredPosition().x;
    for (int frame = 1; frame <= 200; ++frame) { // 10 s
        Step(1, 0.05f);
        const float x = rect->AnchoredPosition().x;
        // A sweep starts when the ray leaves its rest at -400. The movement shows one frame after
        // the start, hence frame - 1: first seen in frame 41, it began at 40 * 0.05 = 2 s. The
        // later starts follow 3.75 s apart, at 5.75 s and 9.5 s; a fourth at 13.25 s lies beyond
        // the 10 s watched.
        if (last <= -400.f && x > -400.f) sweepStarts.push_back(static_cast<float>(frame - 1) * 0.05f);
        EXPECT_GE(x, -400.f);
        EXPECT_LE(x, 400.f);
        last = x;
    }
    ASSERT_EQ(sweepStarts.size(), 3u);
    EXPECT_NEAR(sweepStarts[0], 2.f, 0.051f);
    EXPECT_NEAR(sweepStarts[1], 5.75f, 0.051f);
    EXPECT_NEAR(sweepStarts[2], 9.5f, 0.051f);
    EXPECT_EQ(rect->AnchoredPosition().y, 12.f);

    ray->SetEnabled(false);
    EXPECT_FALSE(Tweens::IsTweening(rect));
}

} // namespace small_effects_test
