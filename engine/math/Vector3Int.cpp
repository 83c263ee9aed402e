/*
 * Gives Vector3Int access to its components by index, 0 to 2 for x, y and z.
 */
#include "engine/math/Vector3Int.h"

#include <stdexcept>

namespace engine {

std::int32_t& Vector3Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3Int index out of range");
    }
}

std::int32_t Vector3Int::operator[](int index) const {
    // Reuses the range check above and returns a copy.
    return const_cast<Vector3Int&>(*this)[index];
}

} // namespace engine
