/*
 * Tests a rectangular mask whose culling and softness are each switched on by a field of their
 * own. The fixture puts one image inside a 400 by 400 mask and one above it, and the tests step a
 * frame before reading what the mask passed on to them. Clip rectangles are given as left, bottom,
 * width and height around the canvas centre.
 */
#include "orvane/UI/RectMask2DCulling.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RectMask2DCullingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = RectTransform::Create("Canvas");
        canvas->sceneObject()->AddComponent<Canvas>();
        auto* rect = RectTransform::Create("Mask", canvas);
        rect->SetSizeDelta({400, 400});
        mask = rect->sceneObject()->AddComponent<orvane::RectMask2DCulling>();
        inside = Child("Inside", {0, 0});
        // The mask reaches up to y = 200 and this image covers 550 to 650, so the two do not
        // touch.
        outside = Child("Outside", {0, 600});
    }
    Image* Child(const char* name, Vector2 position) {
        auto* rect = RectTransform::Create(name, mask->transform());
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(position);
        return rect->sceneObject()->AddComponent<Image>();
    }
    // Writes the field through the type's own reader, the way loaded content would fill it.
    void SetField(const char* name, bool value) {
        ReadContext context;
        mask->GetTypeInfo().FindField(name)->Read(FieldOwner(mask), Json(value), context);
    }
    orvane::RectMask2DCulling* mask = nullptr;
    Image* inside = nullptr;
    Image* outside = nullptr;
};

TEST_F(RectMask2DCullingTest, ItClipsLikeAMaskButCullsOnlyWhenAsked) {
    mask->SetSoftness({4, 6});
    Step();
    EXPECT_TRUE(outside->ClipRectValid());
    EXPECT_EQ(outside->ClipRect(), Rect(-200, -200, 400, 400));
    // The mask sets the clip rectangle, but with both fields off it neither culls nor passes on
    // its softness.
    EXPECT_FALSE(outside->IsCulled());
    EXPECT_EQ(outside->ClipSoftness(), Vector2(0, 0));

    SetField("m_useCulling", true);
    SetField("m_UseSoftness", true);
    Step();
    EXPECT_TRUE(outside->IsCulled());
    EXPECT_FALSE(inside->IsCulled());
    EXPECT_EQ(inside->ClipSoftness(), Vector2(4, 6));

    // Moved wholly off the screen: the zero rectangle, invalid.
    mask->rectTransform()->SetAnchoredPosition({3000, 0});
    Step();
    EXPECT_FALSE(inside->ClipRectValid());
    EXPECT_EQ(inside->ClipRect(), Rect());
    EXPECT_TRUE(inside->IsCulled());
}

TEST_F(RectMask2DCullingTest, AnEnclosingMaskNarrowsTheClipRectangle) {
    auto* outer = SceneObject::Find("Canvas")->transform();
    auto* frame = RectTransform::Create("Frame", outer);
    frame->SetSizeDelta({200, 1000});
    frame->sceneObject()->AddComponent<RectMask2D>();
    // The local pose is kept, so mask and frame share a centre.
    mask->transform()->SetParent(frame, false);
    // Switched off and on so that the mask starts afresh under its new parent.
    mask->SetEnabled(false);
    mask->SetEnabled(true);
    Step();
    // The frame allows x from -100 to 100 and the mask y from -200 to 200; the result is the
    // overlap of the two.
    EXPECT_EQ(inside->ClipRect(), Rect(-100, -200, 200, 400));
}

} // namespace
