/*
 * Rounds a vector by sending each component through SingleExtender with the same precision,
 * independently of the others.
 */
#include "orvane/Extenders/Vector3Extender.h"

#include "orvane/Extenders/SingleExtender.h"

namespace orvane {

engine::Vector3 Vector3Extender::Round(const engine::Vector3& v, float precision) {
    return {SingleExtender::Round(v.x, precision), SingleExtender::Round(v.y, precision),
            SingleExtender::Round(v.z, precision)};
}

} // namespace orvane
