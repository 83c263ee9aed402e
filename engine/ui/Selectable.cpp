/*
 * Turns pointer, selection and canvas-group events into one visual state and tints the target
 * graphic to match. The handlers record flags (pressed, pointer inside, selected) and then call a
 * shared evaluate step, which works the state out afresh from those flags and from
 * interactability. The setters end in the same step, so a changed colour or graphic shows at once
 * on an active widget. Enabling reads the selection back from the event system, and disabling
 * clears the flags and the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_TYPE(Selectable)

void Selectable::DeclareFields(FieldSet<Selectable>& fields) {
    // The pressed, inside and selected flags are not declared here; they start false and follow
    // events and OnEnable.
    fields.Add("interactable", &Selectable::_interactable)
        .Add("transition", &Selectable::_transition)
        .Add("colors", &Selectable::_colors)
        .Add("targetGraphic", &Selectable::_targetGraphic);
}

void Selectable::OnAttached() {
    UIBehaviour::OnAttached();
    // As an editor does when the widget is added next to its graphic.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // Tests the combined result, not just the new flag: turning the flag on under a group that
    // blocks interaction still counts as not interactable. The selection is cleared only if it is
    // this object.
    if (!IsInteractable()) {
        EventSystem* system = EventSystem::Find();
        if (system && system->CurrentSelectedObject() == sceneObject()) system->SetSelectedObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::SetTransition(Transition value) {
    _transition = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The first match wins, so a selected widget with the pointer over it reports Selected, not
    // Highlighted, and a held one that stops being interactable reports Disabled.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    return IsActiveAndEnabled() && _isPointerDown;
}

void Selectable::Select() {
    EventSystem& system = EventSystem::Get();
    system.SetSelectedObject(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) EventSystem::Get().SetSelectedObject(sceneObject(), eventData);
    // Recorded even when not interactable: the state stays Disabled, but evaluates to Pressed if
    // interaction is allowed again while the button is held.
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    EventSystem* system = EventSystem::Find();
    // OnDisable cleared this flag, so it is restored here if the object is the current selection.
    _hasSelection = system && system->CurrentSelectedObject() == sceneObject();
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisable() {
    _isPointerDown = false;
    _isPointerInside = false;
    _hasSelection = false;
    // White replaces the last state's tint, which would otherwise stay on the graphic while the
    // widget is off.
    if (_transition == Transition::ColorTint)
        if (Graphic* g = _targetGraphic.Get()) g->SetRendererColor(Color::White());
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // Changes made while inactive are stored but not shown; OnEnable evaluates again.
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(CurrentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    if (_transition != Transition::ColorTint) return;
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    Color tint = _colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        tint = _colors.normalColor;
        break;
    case SelectionState::Highlighted:
        tint = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = _colors.disabledColor;
        break;
    }
    g->SetRendererColor(tint * _colors.colorMultiplier);
}

} // namespace engine
