#pragma once

#include "orvane/Utils/OGuid.h"

namespace orvane {

// An identifier that must be unique among its kind.
class UniqueOGuid : public OGuid {
public:
    using OGuid::OGuid;
    static void DeclareFields(engine::FieldSet<UniqueOGuid>& fields) { fields.Inherit<OGuid>(); }

    bool CheckUniqueness() const override { return true; }
};

} // namespace orvane
