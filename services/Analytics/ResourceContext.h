#pragma once

#include "services/Analytics/ResourceContextType.h"

#include <string>

namespace services {

// Where a currency change happened: an id ("GameLevel_12") and its kind.
struct ResourceContext {
    std::string Id;
    ResourceContextType Type = ResourceContextType::Unknown;

    friend bool operator==(const ResourceContext&, const ResourceContext&) = default;
};

} // namespace services
