/*
 * Forwards the renderer's two visibility callbacks to the enabled state of the component in
 * _targetScript, and does nothing while that reference is empty.
 */
#include "orvane/FX/EnableWhenVisible.h"

namespace orvane {

ENGINE_REGISTER_TYPE(EnableWhenVisible)

void EnableWhenVisible::DeclareFields(engine::FieldSet<EnableWhenVisible>& fields) {
    fields.Add("_targetScript", &EnableWhenVisible::_targetScript);
}

void EnableWhenVisible::OnBecameVisible() {
    if (engine::Behaviour* target = _targetScript.Get()) target->SetEnabled(true);
}

void EnableWhenVisible::OnBecameInvisible() {
    if (engine::Behaviour* target = _targetScript.Get()) target->SetEnabled(false);
}

} // namespace orvane
