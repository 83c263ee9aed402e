/*
 * Checks the components that fit UI elements to the screen, and the one that masks 3D models
 * inside a window. Each test builds a small canvas or scene, sets the screen where it matters, and
 * reads the result from the engine's own layout, scaler or material objects. Some components act
 * as soon as they are added to an active object, so their results are read at once; others work
 * during the frame and need an exact number of steps. Cases in a loop destroy their objects
 * immediately to leave nothing for the next case.
 */
#include "TestScreen.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "orvane/UI/ExpandFullscreen.h"
#include "orvane/UI/LayoutElementSizeFitter.h"
#include "orvane/UI/UICanvasScalerFix.h"
#include "orvane/UI/UILayoutUpdater.h"
#include "orvane/UI/UIMask3D.h"
#include "orvane/UI/UIScreenSafeLayout.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScreenLayoutTest : public testing_support::EngineTest {
protected:
    Canvas* MakeCanvas(float scaleFactor = 1) {
        auto* rect = RectTransform::Create("Canvas");
        auto* canvas = rect->sceneObject()->AddComponent<Canvas>();
        canvas->SetScaleFactor(scaleFactor);
        return canvas;
    }
};

// One screen and one element's vertical anchors, with the shift expected of its edges. Upward is
// positive, so a top edge pulled down has a negative value.
struct SafeCase {
    const char* name;
    int width, height;
    Rect safeArea;
    float canvasScale;
    float anchorMinY, anchorMaxY;
    float bottom, top; // expected change of the lower and upper offsets' y
};

TEST_F(ScreenLayoutTest, TheSafeLayoutKeepsElementsClearOfTheUnsafeAreas) {
    // A tall screen keeps 80 pixels clear at each end, or the inset if that is larger: the notch
    // takes 2340 - 2240 = 100, so the top moves by 100 and not by 180. Offsets are in canvas
    // units, so a scale of 2 halves 80 to 40. An element anchored to one edge moves as a whole by
    // that edge's inset.
    const SafeCase cases[] = {
        {"tall, no insets", 1080, 2340, {0, 0, 1080, 2340}, 1, 0, 1, 80, -80},
        {"tall, half-size canvas", 1080, 2340, {0, 0, 1080, 2340}, 2, 0, 1, 40, -40},
        {"tall, a notch", 1080, 2340, {0, 0, 1080, 2240}, 1, 0, 1, 80, -100},
        {"16:9, no insets", 1080, 1920, {0, 0, 1080, 1920}, 1, 0, 1, 0, 0},
        {"anchored at the top", 1080, 1920, {0, 0, 1080, 1820}, 1, 1, 1, -100, -100},
        {"anchored at the bottom", 1080, 1920, {0, 50, 1080, 1870}, 1, 0, 0, 50, 50},
        {"centred", 1080, 1920, {0, 50, 1080, 1770}, 1, 0.5f, 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        Screen::SetSafeArea(c.safeArea);
        Canvas* canvas = MakeCanvas(c.canvasScale);
        auto* element = RectTransform::Create("Element", canvas->transform());
        element->SetAnchorMin({0, c.anchorMinY});
        element->SetAnchorMax({1, c.anchorMaxY});
        // An element anchored to a single height needs a size of its own; a stretched one takes it
        // from its anchors.
        element->SetSizeDelta({0, c.anchorMinY == c.anchorMaxY ? 100.0f : 0.0f});
        // Read before the component is added, because adding it already moves the offsets.
        Vector2 min = element->OffsetMin();
        Vector2 max = element->OffsetMax();
        element->sceneObject()->AddComponent<orvane::UIScreenSafeLayout>();
        EXPECT_NEAR(element->OffsetMin().y - min.y, c.bottom, 1e-3f);
        EXPECT_NEAR(element->OffsetMax().y - max.y, c.top, 1e-3f);
        EXPECT_EQ(element->OffsetMin().x, min.x);
        Object::DestroyImmediate(canvas->sceneObject());
    }
    // Of all the cases only the centred one is warned about.
    EXPECT_EQ(CountLogs(LogType::Warning), 1u);
    EXPECT_TRUE(Logged(
        LogType::Warning,
        "This element is centered, UIScreenSafeLayout component is useless here and should be removed"));
}

TEST_F(ScreenLayoutTest, TheScalerFixFollowsTheWidthOnlyAboveTheThreshold) {
    struct Case {
        int width, height;
        float weight;
    };
    // Height over width is 2.17, 1.79 and 1.78. The second is just above 16:9 and still gets 1, so
    // the threshold lies above it. A weight of 0 follows the width and 1 the height.
    for (Case c : {Case{1080, 2340, 0}, Case{900, 1609, 1}, Case{1080, 1920, 1}}) {
        SCOPED_TRACE(c.height);
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
        // Half-way, so that either result shows as a change.
        scaler->SetMatchWidthOrHeight(0.5f);
        canvas->sceneObject()->AddComponent<orvane::UICanvasScalerFix>();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.weight);
        Object::DestroyImmediate(canvas->sceneObject());
    }
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    // In this mode the component leaves the weight alone and only warns.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->sceneObject()->AddComponent<orvane::UICanvasScalerFix>();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "CanvasScaler doesn't need to have component \"UICanvasScalerFix\", remove it."));
}

// The panel's offset, its size and the canvas scale of 2 must all cancel out, so that the element
// covers the 1080 by 1920 screen.
TEST_F(ScreenLayoutTest, ExpandFullscreenCoversTheSafeRootCanvas) {
    Canvas* canvas = MakeCanvas(2);
    auto* panel = RectTransform::Create("Panel", canvas->transform());
    panel->SetSizeDelta({200, 300});
    panel->SetAnchoredPosition({50, -70});
    // Under a nested canvas, the outermost one is the one to cover.
    panel->sceneObject()->AddComponent<Canvas>();
    auto* element = RectTransform::Create("Element", panel);
    element->SetSizeDelta({40, 40});
    element->sceneObject()->AddComponent<orvane::ExpandFullscreen>();
    std::array<Vector3, 4> corners;
    element->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right, which together fix the whole
    // rectangle.
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, 1080, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1920, 1e-2f);
}

TEST_F(ScreenLayoutTest, TheSizeFitterCapsThePreferredHeightAndAnnouncesChangesAFrameLater) {
    auto* target = RectTransform::Create("Target");
    target->SetSizeDelta({100, 300});
    auto* object = RectTransform::Create("Element")->sceneObject();
    // Kept inactive until the target and the listener are in place, so that the first change is
    // not missed.
    object->SetActive(false);
    auto* element = object->AddComponent<LayoutElement>();
    element->SetPreferredHeight(500);
    auto* fitter = object->AddComponent<orvane::LayoutElementSizeFitter>();
    fitter->Target = target;
    int changes = 0;
    fitter->OnLayoutElementChanged.AddListener([&changes] { ++changes; });
    object->SetActive(true);
    Step();
    // The smaller of the wanted 500 and the target's height of 300.
    EXPECT_EQ(element->PreferredHeight(), 300);
    EXPECT_EQ(changes, 0);
    Step();
    EXPECT_EQ(changes, 1);

    target->SetSizeDelta({100, 900});
    Step(3);
    // The component remembers the 500 it started with. Had it capped its own last result, the
    // height would have stayed at 300.
    EXPECT_EQ(element->PreferredHeight(), 500);
    target->SetSizeDelta({100, 200});
    Step();
    EXPECT_EQ(element->PreferredHeight(), 200);
    // The second change was announced during the three steps above; the third is applied here but
    // reported only after the next step.
    EXPECT_EQ(changes, 2);
    Step();
    EXPECT_EQ(changes, 3);
}

TEST_F(ScreenLayoutTest, TheLayoutUpdaterLetsTheLayoutRunTwoLateUpdatesAfterEachActivation) {
    for (bool onceWhenActivated : {false, true}) {
        SCOPED_TRACE(onceWhenActivated);
        auto* rect = RectTransform::Create("List");
        rect->sceneObject()->SetActive(false);
        auto* group = rect->sceneObject()->AddComponent<VerticalLayoutGroup>();
        auto* fitter = rect->sceneObject()->AddComponent<ContentSizeFitter>();
        auto* updater = rect->sceneObject()->AddComponent<orvane::UILayoutUpdater>();
        ReadContext context;
        updater->GetTypeInfo()
            .FindField("_updateOnceWhenActivated")
            ->Read(FieldOwner(updater), Json(onceWhenActivated), context);
        rect->sceneObject()->SetActive(true);
        // Without the option the updater switches itself off on activation and waits to be enabled
        // by hand.
        if (!onceWhenActivated) {
            EXPECT_FALSE(updater->Enabled());
            updater->SetEnabled(true);
        }
        EXPECT_TRUE(group->Enabled());
        EXPECT_TRUE(fitter->Enabled());
        Step();
        EXPECT_TRUE(group->Enabled());
        Step();
        EXPECT_FALSE(group->Enabled());
        EXPECT_FALSE(fitter->Enabled());
        // With the option it stays enabled, so that the next activation starts another round;
        // otherwise its work ends here.
        EXPECT_EQ(updater->Enabled(), onceWhenActivated);
        if (onceWhenActivated) {
            // Activating the object again turns the layout back on for two more frames.
            rect->sceneObject()->SetActive(false);
            rect->sceneObject()->SetActive(true);
            EXPECT_TRUE(group->Enabled());
            Step(2);
            EXPECT_FALSE(group->Enabled());
        }
        Object::DestroyImmediate(rect->sceneObject());
    }
}

TEST_F(ScreenLayoutTest, TheMask3DMasksOncePerHierarchyChangeAndReleasesItsMaterials) {
    WriteContent("Shaders/Mask.json", R"({"asset": {"type": "Shader", "name": "Mask"}})");
    WriteContent("Shaders/Masked.json", R"({"asset": {"type": "Shader", "name": "Masked"}})");
    WriteContent("Materials/Body.json", R"({"asset": {"type": "Material", "name": "Body"}})");
    // The window carries the image and the mask, and the model below it is what gets masked. Both
    // must end up with stencil value 3.
    WriteContent("Scenes/M.json", R"({"scene": {"objects": [
        {"name": "Window", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"}, {"type": "UIMask3D", "fields": {
             "_maskShader": "@Shaders/Mask", "_maskedShader": "@Shaders/Masked", "_stencilId": 3}}],
         "children": [{"name": "Model", "components": [{"type": "MeshRenderer", "fields": {
             "materials": ["@Materials/Body"]}}]}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("M");
    SceneObject* window = SceneObject::Find("Window");
    auto* image = window->GetComponent<Image>();
    auto* renderer = SceneObject::Find("Window/Model")->GetComponent<MeshRenderer>();
    Step();
    Material* imageMaterial = image->material();
    ASSERT_NE(imageMaterial, nullptr);
    EXPECT_EQ(imageMaterial->shader()->Name(), "Mask");
    EXPECT_EQ(imageMaterial->GetFloat("_Stencil"), 3.0f);
    EXPECT_EQ(imageMaterial->renderQueue(), 2000);
    // The image becomes fully transparent: it is there to write the stencil, not to be seen.
    EXPECT_EQ(image->color(), Color(0, 0, 0, 0));
    // The renderer gets a material of its own, so the change of shader does not reach the shared
    // asset.
    Material* own = renderer->materials().front();
    EXPECT_EQ(own->shader()->Name(), "Masked");
    EXPECT_EQ(own->GetFloat("_Stencil"), 3.0f);
    // The material asset itself is left as it was.
    EXPECT_EQ(Resources::Load<Material>("Materials/Body")->shader(), nullptr);

    Step(3);
    // The same material after three quiet frames shows that masking is not repeated without a
    // change in the hierarchy.
    EXPECT_EQ(image->material(), imageMaterial);

    // A new transform in the hierarchy: masked again, with a new image material; the old goes.
    Ref<Material> old = imageMaterial;
    SceneObject::Create("Extra", window->transform());
    Step();
    // Only the address is compared here, since the old material has been destroyed by now.
    EXPECT_NE(image->material(), imageMaterial);
    EXPECT_FALSE(old);
    Ref<Material> last = image->material();
    // Removing the component must also release the material it made for the image, which the
    // handle shows after the step.
    Object::DestroyImmediate(window->GetComponent<orvane::UIMask3D>());
    Step();
    EXPECT_FALSE(last);
}

} // namespace
