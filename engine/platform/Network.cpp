/*
 * Maps each reachability value to a string literal, so callers never free the result.
 */
#include "engine/platform/Network.h"

namespace engine {

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a number cast to the enum without a case.
    return "?";
}

} // namespace engine
