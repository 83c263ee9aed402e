#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "orvane/UI/ButtonRepeater.h"

namespace orvane {

// Makes the button on the same object fire again and again while it is held down (see
// ButtonRepeater for the timing). The button's own click on release is left to it.
class HoldButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_OBJECT(HoldButton, engine::Behaviour)
public:
    HoldButton() = default;
    static void DeclareFields(engine::FieldSet<HoldButton>& fields);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float _firstTimeDelay = 0.5f;
    float _timeBetweenCall = 0.1f;
    engine::Ref<engine::Button> _button;
    ButtonRepeater _repeater;
};

} // namespace orvane
