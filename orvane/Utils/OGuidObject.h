#pragma once

#include "orvane/Utils/IOGuidProvider.h"
#include "orvane/Utils/OGuid.h"

namespace orvane {

// Base of plain objects with a persistent identifier, such as saved profiles; a new one
// carries an identifier without text until one is given.
class OGuidObject : public IOGuidProvider {
public:
    OGuid& GetOGuid() override { return oGuid; }

    OGuid oGuid;

protected:
    OGuidObject() = default;
};

} // namespace orvane
