/*
 * Registers the behaviour's type and declares its identifier as a field called "_oGuid".
 */
#include "orvane/Utils/OGuidBehaviour.h"

namespace orvane {

ENGINE_REGISTER_TYPE(OGuidBehaviour)

void OGuidBehaviour::DeclareFields(engine::FieldSet<OGuidBehaviour>& fields) {
    fields.Add("_oGuid", &OGuidBehaviour::_oGuid);
}

} // namespace orvane
