#pragma once

#include "engine/core/Exceptions.h"

#include <exception>
#include <vector>

namespace engine {

// The fault of a task: every exception that ended it, in the order they were raised.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions);
    const char* TypeName() const noexcept override { return "AggregateException"; }
    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return _inner; }

private:
    std::vector<std::exception_ptr> _inner;
};

// Raised by awaiting, or reading the result of, a task that was cancelled.
ENGINE_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException)

// The message of any exception, ours or the standard library's.
std::string ExceptionMessage(const std::exception_ptr& exception);

} // namespace engine
