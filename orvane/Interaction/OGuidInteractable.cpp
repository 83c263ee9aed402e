/*
 * Registers the type and declares its identifier as the field _oGuid.
 */
#include "orvane/Interaction/OGuidInteractable.h"

namespace orvane {

ENGINE_REGISTER_TYPE(OGuidInteractable)

void OGuidInteractable::DeclareFields(engine::FieldSet<OGuidInteractable>& fields) {
    fields.Add("_oGuid", &OGuidInteractable::_oGuid);
}

} // namespace orvane
