/*
 * Animates the wait for an opponent and lets the player call it off. Show hides the hub's content
 * and stores the cancel action before the base shows the screen; cancelling brings the content
 * back, runs that action and hides the screen. Update drives both animations from game time alone,
 * so they need no counters.
 */
#include "game/UI/ScreenSpace/UIArenaSearching.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UIArenaSearching)
ENGINE_REGISTER_METHOD(UIArenaSearching, OnCancelClicked)

namespace {

void SetMetaContentHidden(bool hidden) {
    if (!GameUI::HasInstance()) return;
    if (UIMeta* meta = GameUI::Instance()->Meta()) meta->SetIsContentHidden(hidden);
}

} // namespace

void UIArenaSearching::DeclareFields(engine::FieldSet<UIArenaSearching>& fields) {
    fields.Add("_text", &UIArenaSearching::_text)
        .Required()
        .Add("_magnifierRectTransform", &UIArenaSearching::_magnifierRectTransform)
        .Required();
}

void UIArenaSearching::Awake() {
    UIScreenSpaceCanvas::Awake();
    // The label's own text is kept as the base for the dots; appending to the current text would
    // make it longer with every frame.
    if (_text) _textString = _text->Text();
}

void UIArenaSearching::OnEnable() {
    UIScreenSpaceCanvas::OnEnable();
    // The magnifier's time starts from zero at each enable, so its path begins at the same point.
    _startTime = engine::Time::GameTime();
}

void UIArenaSearching::Show(std::function<void()> cancelAction) {
    SetMetaContentHidden(true);
    _cancelAction = std::move(cancelAction);
    UIScreenSpaceCanvas::Show();
}

void UIArenaSearching::OnCancelClicked() {
    // The content returns before the action runs; if the action shows the search again, that call
    // can hide it once more.
    SetMetaContentHidden(false);
    // A copy: the action may show the search again with another one.
    if (std::function<void()> action = _cancelAction) action();
    Hide();
}

void UIArenaSearching::Update() {
    const float now = engine::Time::GameTime();
    if (_text) {
        // The part of the current second picks the dots: at 12.6 s the fraction is 0.6, which
        // gives two.
        const float fraction = now - std::floor(now);
        const char* dots = fraction < 0.25f ? "" : fraction < 0.5f ? "." : fraction < 0.75f ? ".." : "...";
        _text->SetText(_textString + dots);
    }
    if (_magnifierRectTransform) {
        const float t = now - _startTime;
        const float half = MagnifierRange / 2;
        // Noise of 0..1 becomes an offset of -50..50 around the centre. The second sample swaps
        // the arguments, so that x and y wander apart instead of along a diagonal.
        _magnifierRectTransform->SetLocalPosition(
            engine::Vector3(MagnifierRange * engine::Mathf::PerlinNoise(t, 0.5f * t) - half,
                            MagnifierRange * engine::Mathf::PerlinNoise(0.5f * t, t) - half, 0.f));
    }
}

} // namespace game
