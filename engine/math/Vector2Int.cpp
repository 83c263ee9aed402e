/*
 * Gives Vector2Int access to its components by index, 0 for x and 1 for y.
 */
#include "engine/math/Vector2Int.h"

#include <stdexcept>

namespace engine {

std::int32_t& Vector2Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2Int index out of range");
    }
}

std::int32_t Vector2Int::operator[](int index) const {
    // Reuses the range check above and returns a copy.
    return const_cast<Vector2Int&>(*this)[index];
}

} // namespace engine
