/*
 * Passes the component's enable and disable hooks on to two event lists, each declared as a field.
 */
#include "orvane/UI/UIEventTrigger.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIEventTrigger)

void UIEventTrigger::DeclareFields(engine::FieldSet<UIEventTrigger>& fields) {
    fields.Add("_onEnable", &UIEventTrigger::_onEnable).Add("_onDisable", &UIEventTrigger::_onDisable);
}

void UIEventTrigger::OnEnable() {
    _onEnable.Invoke();
}

void UIEventTrigger::OnDisable() {
    _onDisable.Invoke();
}

} // namespace orvane
