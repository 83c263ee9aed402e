/*
 * Parses the identifier's text on first request and keeps the outcome, good or bad, so that a
 * faulty text is logged only once.
 */
#include "orvane/Utils/OGuid.h"

#include "engine/core/Debug.h"

namespace orvane {

void OGuid::DeclareFields(engine::FieldSet<OGuid>& fields) {
    fields.Add("_value", &OGuid::_value);
}

const orvane::Guid& OGuid::Guid() const {
    if (!_isInit) {
        _isInit = true;
        if (!orvane::Guid::TryParse(_value, _guid) || _guid.IsEmpty())
            engine::Debug::LogError("OGuid '" + _value + "' is not an identifier; it pairs with nothing.");
    }
    return _guid;
}

} // namespace orvane
