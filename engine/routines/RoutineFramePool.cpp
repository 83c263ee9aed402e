/*
 * Keeps released coroutine frames in one free list per 64-byte size class and reuses them before
 * asking the heap; the list link is stored in the free block itself.
 */
#include "engine/routines/RoutineFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ROUTINE_POOL 0
#else
#define ENGINE_ROUTINE_POOL 1
#endif

namespace engine {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32; // frames up to 2 KiB are pooled

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, kClasses>& FreeLists() {
    static std::array<FreeFrame*, kClasses> lists{};
    return lists;
}

// Rounds up to a class index: 64 bytes give 0, 65 give 1, 2048 give 31, and 2049 give 32, which is
// past the pooled range.
std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

} // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    std::size_t sizeClass = ClassOf(size);
    if (!ENGINE_ROUTINE_POOL || sizeClass >= kClasses) return ::operator new(size);
    FreeFrame*& head = FreeLists()[sizeClass];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    // The block gets the full size of its class, so a later frame of that class fits: 100 bytes
    // take 128.
    return ::operator new((sizeClass + 1) * kGranule);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    std::size_t sizeClass = ClassOf(size);
    if (!ENGINE_ROUTINE_POOL || sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* node = static_cast<FreeFrame*>(frame);
    FreeFrame*& head = FreeLists()[sizeClass];
    node->next = head;
    head = node;
}

} // namespace engine
