/*
 * Maps each resource context kind to fixed text, which needs no freeing.
 */
#include "services/Analytics/ResourceContextType.h"

namespace services {

const char* ToString(ResourceContextType type) {
    switch (type) {
    case ResourceContextType::Unknown:
        return "Unknown";
    case ResourceContextType::LevelEnd:
        return "LevelEnd";
    case ResourceContextType::RV:
        return "RV";
    }
    // Reached only by a value outside the enumeration, such as one cast from 3.
    return "?";
}

} // namespace services
