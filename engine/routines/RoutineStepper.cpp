/*
 * Drives a coroutine and its nested ones by hand: MoveNext resumes the innermost frame, enters or
 * leaves nested routines without pausing, and stops at the first wait, which it stores for the
 * caller.
 */
#include "engine/routines/RoutineStepper.h"

#include <exception>
#include <utility>

namespace engine {

RoutineStepper::~RoutineStepper() {
    Destroy();
}

void RoutineStepper::Destroy() {
    while (_top) {
        // The parent is read first because it lives in the frame about to be destroyed.
        Routine::Handle parent = _top.promise().parent;
        _top.destroy();
        _top = parent;
    }
}

bool RoutineStepper::MoveNext() {
    while (_top) {
        _top.resume();
        auto& promise = _top.promise();
        if (promise.error) {
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            // The whole chain is destroyed before rethrowing, so a later MoveNext returns false.
            Destroy();
            std::rethrow_exception(error);
        }
        if (_top.done()) {
            Routine::Handle parent = promise.parent;
            _top.destroy();
            _top = parent;
            continue;
        }
        if (promise.nested) {
            Routine::Handle child = std::exchange(promise.nested, {});
            child.promise().parent = _top;
            _top = child;
            continue;
        }
        _custom = std::move(promise.custom);
        _wait = promise.wait;
        return true;
    }
    return false;
}

} // namespace engine
