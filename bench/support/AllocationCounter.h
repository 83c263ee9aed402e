#pragma once

// Counts the program's heap allocations, so that a benchmark can show that a steady-state frame
// allocates nothing. Include in exactly one source of a benchmark program: it replaces the
// global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<long long> g_allocations{0};

inline long long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace bench_support

// Out of line, so that the compiler does not pair the inlined free with a new it knows.
__attribute__((noinline)) void* operator new(std::size_t size) {
    bench_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return operator new(size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
