#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames by size class, so that starting and finishing routines allocates
// nothing once the pool has warmed up. Main thread only, like the routines themselves.
// Sanitizer builds bypass the pool so that a frame used after it ended is still caught.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

} // namespace engine
