/*
 * Asks for confirmation before a match is given up and fades the dialog in and out. The action
 * that ends the match is kept outside the dialog, so the match can set or clear it without having
 * an instance at hand.
 */
#include "game/UI/ScreenSpace/Menus/UISurrender.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/Extenders/TweenExtender.h"

namespace game {

ENGINE_REGISTER_TYPE(UISurrender)
ENGINE_REGISTER_METHOD(UISurrender, OnYesClick)

namespace {

// Held as an engine module, so the action belongs to the current engine and not to the process.
struct SurrenderState final : engine::EngineModule {
    explicit SurrenderState(engine::Engine&) {}
    std::function<void()> abortMatch;
};

SurrenderState& State() {
    return engine::Engine::Current().Module<SurrenderState>();
}

} // namespace

void UISurrender::SetAbortMatch(std::function<void()> abortMatch) {
    State().abortMatch = std::move(abortMatch);
}

void UISurrender::OnYesClick() {
    // Switched off before the action runs, ahead of whatever ending the match sets off.
    SetEnabled(false);
    // A copy: ending the match may clear the one stored.
    if (std::function<void()> abortMatch = State().abortMatch)
        abortMatch();
    else
        engine::Debug::LogWarning("Surrender: no running match to end.");
}

engine::Routine UISurrender::Fade(float from, float to) {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) co_return;
    // A fade still running would go on writing the same alpha, so it is stopped before the new one
    // sets its starting value.
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(group));
    group->SetAlpha(from);
    co_yield orvane::TweenExtender::WaitForCompletion(
        engine::DOFade(group, to, FadeDuration).SetUpdate(true).SetLink(sceneObject()));
}

engine::Routine UISurrender::OnShow() {
    return Fade(0.f, 1.f);
}

engine::Routine UISurrender::OnHide() {
    return Fade(1.f, 0.f);
}

} // namespace game
