/*
 * Records positions and times in a ring buffer and divides the distance between two of them by the
 * time between them.
 */
#include "game/Utils/VelocitySampler.h"

#include <algorithm>
#include <limits>

namespace game {

// At least one slot is kept, so the modulo in Sample never divides by zero.
VelocitySampler::VelocitySampler(int capacity)
    : _positions(std::size_t(std::max(capacity, 1))), _times(std::size_t(std::max(capacity, 1))) {}

void VelocitySampler::Sample(const engine::Vector3& position, float time) {
    const int capacity = int(_positions.size());
    _positions[std::size_t(_index)] = position;
    _times[std::size_t(_index)] = time;
    _index = (_index + 1) % capacity;
    _count = std::min(_count + 1, capacity);
}

engine::Vector3 VelocitySampler::GetVelocity() const {
    if (_count < 2) return engine::Vector3::Zero();
    const int capacity = int(_positions.size());
    // _index is the next slot to write; adding the capacity keeps the result from going negative
    // when it is 0.
    const int newest = (_index - 1 + capacity) % capacity;
    const float t = _times[std::size_t(newest)];
    int oldest = newest;
    for (int step = 1; step < _count; ++step) {
        const int slot = (newest - step + capacity) % capacity;
        // With times 0, 0.05 and 0.1 and a window of 0.08, the sample at 0 is left out and dt is
        // 0.05.
        if (t - _times[std::size_t(slot)] > MaxTimeWindow) break;
        oldest = slot;
    }
    const float dt = t - _times[std::size_t(oldest)];
    // The negated test also catches a NaN.
    if (!(dt > std::numeric_limits<float>::denorm_min())) return engine::Vector3::Zero();
    return (_positions[std::size_t(newest)] - _positions[std::size_t(oldest)]) / dt;
}

void VelocitySampler::Clear() {
    _index = 0;
    _count = 0;
}

} // namespace game
