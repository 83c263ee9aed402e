#pragma once

namespace orvane {

class OGuid;

// What carries a persistent identifier.
class IOGuidProvider {
public:
    virtual ~IOGuidProvider() = default;
    virtual OGuid& GetOGuid() = 0;
};

} // namespace orvane
