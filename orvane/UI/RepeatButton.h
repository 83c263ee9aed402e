/*
 * Declares a pointer-driven component whose press, release, per-frame and disable hooks sit beside
 * one repeater and two timing values, with the button itself reached through a cache.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "orvane/UI/ButtonRepeater.h"
#include "orvane/Utils/CachedComponent.h"

namespace orvane {

// As HoldButton, with the button found (or added) on first use and offered through `Button`.
class RepeatButton : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
    ENGINE_OBJECT(RepeatButton, engine::Behaviour)
public:
    RepeatButton() = default;
    static void DeclareFields(engine::FieldSet<RepeatButton>& fields);

    engine::Button* Button() { return _button.GetOrAdd(sceneObject()); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _firstTimeDelay = 0.5f;
    float _timeBetweenCall = 0.1f;
    // Reach it through Button(), which hands the cache the scene object to search or extend; the
    // member holds no reference to that object on its own.
    CachedComponent<engine::Button> _button;
    ButtonRepeater _repeater;
};

} // namespace orvane
