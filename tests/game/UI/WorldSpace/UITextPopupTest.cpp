/*
 * Checks how a text popup picks its drawing order and how it behaves in the pool. Popups are built
 * in code with a canvas, a group that fades and, for world space, a billboard. World-space popups
 * take their sorting order from a shared counter when displayed, and hiding one works through the
 * billboard and the group's alpha while its object stays active.
 */
#include "game/UI/WorldSpace/UITextPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "orvane/FX/Billboard.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_text_popup_test {

using game::UITextPopup;

class UITextPopupTest : public testing_support::EngineTest {
protected:
    // A popup with its canvas, a faded group below it and, in world space, a billboard.
    UITextPopup* Make(bool worldSpace) {
        auto* root = engine::RectTransform::Create("Popup");
        // The root stays inactive until the canvas field is set, so the popup first becomes active
        // fully wired.
        root->sceneObject()->SetActive(false);
        auto* canvas = root->sceneObject()->AddComponent<engine::Canvas>();
        if (worldSpace) root->sceneObject()->AddComponent<orvane::Billboard>();
        auto* body = engine::RectTransform::Create("Body", root);
        group = body->sceneObject()->AddComponent<engine::CanvasGroup>();
        auto* popup = root->sceneObject()->AddComponent<UITextPopup>();
        testing_support::SetField(popup, "_canvas", "#c", {{"c", canvas}});
        root->sceneObject()->SetActive(true);
        return popup;
    }
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UITextPopupTest, WorldSpacePopupsDrawOverTheOnesBeforeThem) {
    // Reading the counter does not advance it, so the first popup gets this very number. Other
    // popups may have moved it before, so the test compares with this start and not with a
    // constant.
    const int first = UITextPopup::NextSortingOrder();
    EXPECT_GE(first, UITextPopup::SortingOrderBase);
    UITextPopup* a = Make(true);
    UITextPopup* b = Make(true);
    a->Display(1.f);
    b->Display(1.f);
    EXPECT_EQ(a->GetComponent<engine::Canvas>()->SortingOrder(), first);
    EXPECT_EQ(b->GetComponent<engine::Canvas>()->SortingOrder(), first + 1);
    UITextPopup* flat = Make(false);
    flat->Display(1.f);
    EXPECT_EQ(UITextPopup::NextSortingOrder(), first + 2) << "a screen-space popup leaves the counter alone";
    EXPECT_EQ(flat->GetComponent<engine::Canvas>()->SortingOrder(), 0);
}

TEST_F(UITextPopupTest, ThePoolNeitherMovesNorSwitchesAPopup) {
    UITextPopup* popup = orvane::Pool::Instance()->Spawn(Make(true));
    auto* billboard = popup->GetComponent<orvane::Billboard>();
    EXPECT_FALSE(billboard->Enabled()) << "hidden until displayed";
    auto* copyGroup = popup->GetComponentInChildren<engine::CanvasGroup>();
    // Raised by hand so that the check for 0 at the end begins with a visible group.
    copyGroup->SetAlpha(1.f);
    popup->Display(1.f);
    EXPECT_TRUE(billboard->Enabled());
    popup->Unspawn();
    EXPECT_TRUE(popup->IsUnspawned());
    EXPECT_TRUE(popup->sceneObject()->ActiveSelf()) << "not deactivated";
    EXPECT_EQ(popup->transform()->Parent(), nullptr) << "not re-parented";
    EXPECT_FALSE(billboard->Enabled());
    EXPECT_FLOAT_EQ(copyGroup->Alpha(), 0.f);
}

} // namespace ui_text_popup_test
