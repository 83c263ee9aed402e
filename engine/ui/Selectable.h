#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the widgets a pointer works (buttons, toggles, input fields, scroll bars): an
// interactable flag, and a colour transition of a target graphic that follows the widget's
// state. The widget is interactable when its own flag is on and every canvas group above it
// allows interaction; a pointer press on an interactable widget selects it.
//
// The states: Disabled while not interactable; else Pressed while a pointer is down on it;
// else Selected while it is the event system's selection; else Highlighted while a pointer is
// over it; else Normal. The colour transition sets the target graphic's renderer colour to the
// state's tint at once; the sprite-swap and animation transitions show nothing headlessly.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_OBJECT(Selectable, UIBehaviour)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    static void DeclareFields(FieldSet<Selectable>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;
    Transition transition() const { return _transition; }
    void SetTransition(Transition value);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const;
    // Makes it the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // A canvas group above changed: re-applies the state.
    void OnCanvasGroupChanged();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the state through the transition.
    virtual void DoStateTransition(SelectionState state);
    void EvaluateAndTransitionToSelectionState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;

    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _hasSelection = false;
};

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr std::array<std::pair<Selectable::Transition, std::string_view>, 4> values{{
        {Selectable::Transition::None, "None"},
        {Selectable::Transition::ColorTint, "ColorTint"},
        {Selectable::Transition::SpriteSwap, "SpriteSwap"},
        {Selectable::Transition::Animation, "Animation"},
    }};
};

} // namespace engine
