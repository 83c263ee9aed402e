/*
 * Adds menu behaviour to a screen: it joins the open menus and hides the HUD while enabled, and
 * supplies the fade and scale routines that the base class plays on show and hide. The base
 * OnEnable runs before the menu registers, and the base OnDisable runs after it has unregistered.
 * FadeBackground decides both whether the menu scales and how long its fade lasts.
 */
#include "game/UI/ScreenSpace/UIMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIHUD.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMenu)

namespace {

constexpr float ShowElasticAmplitude = 0.075f;
constexpr float ShowElasticPeriod = 0.2f;

} // namespace

void UIMenu::Awake() {
    UIScreenSpaceCanvas::Awake();
    // Stays empty for a canvas that does not override sorting, so callers can tell the two cases
    // apart.
    if (engine::Canvas* canvas = Canvas(); canvas && canvas->OverrideSorting())
        _defaultOverrideSortingOrder = canvas->SortingOrder();
}

void UIMenu::OnEnable() {
    UIScreenSpaceCanvas::OnEnable();
    GameUI* ui = GameUI::Instance();
    ui->RegisterActiveMenu(this);
    // Paired with UnregisterHidden in OnDisable, so HideHUD must give the same answer at both
    // times.
    if (HideHUD())
        if (UIHUD* hud = ui->HUD()) hud->RegisterHidden();
}

void UIMenu::OnDisable() {
    // Input ends here at once; the base class leaves the canvas on until the hide routine is done,
    // and a fading menu would still take taps.
    if (engine::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(false);
    if (GameUI::HasInstance()) {
        GameUI* ui = GameUI::Instance();
        ui->UnregisterActiveMenu(this);
        if (HideHUD())
            if (UIHUD* hud = ui->HUD()) hud->UnregisterHidden();
    }
    UIScreenSpaceCanvas::OnDisable();
}

void UIMenu::FadeCanvas(float from, float to) {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    // A fade still running from the other direction would write over this one.
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(group));
    group->SetAlpha(from);
    engine::DOFade(group, to, CanvasFadeDuration()).SetUpdate(true).SetLink(sceneObject());
}

engine::Routine UIMenu::OnShow() {
    FadeCanvas(0.f, 1.f);
    if (FadeBackground()) {
        engine::Transform* self = transform();
        engine::Tweens::Kill(static_cast<const engine::Transform*>(self));
        self->SetLocalScale(engine::Vector3::One() * HiddenScale);
        // Springs from 0.5 to 1 over 0.3 s, which outlasts the 0.15 s the routine waits for below.
        engine::DOScale(self, 1.f, ShowScaleDuration)
            .SetEase(engine::Ease::OutElastic, ShowElasticAmplitude, ShowElasticPeriod)
            .SetUpdate(true)
            .SetLink(sceneObject());
    }
    co_yield engine::Routines::WaitForSeconds(CanvasFadeDuration());
}

engine::Routine UIMenu::OnHide() {
    FadeCanvas(1.f, 0.f);
    if (FadeBackground()) {
        engine::Transform* self = transform();
        engine::Tweens::Kill(static_cast<const engine::Transform*>(self));
        engine::DOScale(self, HiddenScale, CanvasFadeDuration())
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(true)
            .SetLink(sceneObject());
    }
    // The base class switches the canvas off when this routine ends, so the wait keeps the menu
    // visible until the fade is through.
    co_yield engine::Routines::WaitForSeconds(CanvasFadeDuration());
}

} // namespace game
