#pragma once

#include "engine/routines/CustomWaitInstruction.h"
#include "engine/routines/RoutineFramePool.h"

#include <coroutine>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace engine {

// A routine: a coroutine whose steps the scheduler runs (see Routines). Write one as a function
// returning Routine whose body yields waits:
//   co_yield Routines::WaitForSeconds(0.5f);     // resume once the phase's clock reaches now + 0.5
//   co_yield Routines::NextFrame();              // negative infinity: the next frame
//   co_yield Routines::WaitUntilDone(handle);    // until another routine has ended
//   co_yield OtherRoutine();                     // run a nested routine here, passing its waits on
//   co_yield std::make_shared<MyWait>();         // a custom wait object, polled once per frame
// A Routine does nothing until it is run; dropping one that was never run frees it.
class Routine {
public:
    struct promise_type {
        float wait = -std::numeric_limits<float>::infinity();
        std::coroutine_handle<promise_type> parent; // the routine that yielded this one, if nested
        std::coroutine_handle<promise_type> nested; // a routine this step yielded, to run next
        std::shared_ptr<CustomWaitInstruction> custom;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Release(frame, size);
        }

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float value) noexcept {
            wait = value;
            return {};
        }
        // An empty routine or wait object waits one frame.
        std::suspend_always yield_value(Routine&& routine) noexcept {
            nested = routine.Release();
            if (!nested) wait = -std::numeric_limits<float>::infinity();
            return {};
        }
        std::suspend_always yield_value(std::shared_ptr<CustomWaitInstruction> instruction) noexcept {
            custom = std::move(instruction);
            if (!custom) wait = -std::numeric_limits<float>::infinity();
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }

    // Hands the coroutine frame over to its new owner (the scheduler, or a yielding routine).
    Handle Release() noexcept { return std::exchange(_handle, {}); }

private:
    void Reset() noexcept {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

} // namespace engine
