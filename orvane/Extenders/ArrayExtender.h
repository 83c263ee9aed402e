#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

#include <span>

namespace orvane {

class ArrayExtender {
public:
    // One integer draw over [0, length). An empty array still draws, then raises.
    template <class T>
    static const T& GetRandom(std::span<const T> array) {
        const int index = engine::Random::Range(0, int(array.size()));
        if (std::size_t(index) >= array.size()) throw engine::ArgumentOutOfRangeException("index");
        return array[std::size_t(index)];
    }
    template <class Array>
    static const auto& GetRandom(const Array& array) {
        return GetRandom(std::span<const typename Array::value_type>(array));
    }
};

} // namespace orvane
