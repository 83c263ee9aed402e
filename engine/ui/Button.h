#pragma once

#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that raises `OnClick` when a pointer clicks it (or it is submitted) while it is
// active and interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_OBJECT(Button, Selectable)
public:
    Button() = default;
    static void DeclareFields(FieldSet<Button>& fields);

    PersistentEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button as the keyboard's submit would: shows the pressed state and raises the
    // click, when active and interactable.
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();

    PersistentEvent<> _onClick;
};

} // namespace engine
