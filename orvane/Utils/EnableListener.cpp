/*
 * Registers the component and declares both event lists as fields, so that content can fill them.
 */
#include "orvane/Utils/EnableListener.h"

namespace orvane {

ENGINE_REGISTER_TYPE(EnableListener)

void EnableListener::DeclareFields(engine::FieldSet<EnableListener>& fields) {
    fields.Add("OnEnableEvent", &EnableListener::OnEnableEvent)
        .Add("OnDisableEvent", &EnableListener::OnDisableEvent);
}

} // namespace orvane
