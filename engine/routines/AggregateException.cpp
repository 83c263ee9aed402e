/*
 * Joins the messages of several captured exceptions into one, so that two failures a and b read
 * "One or more errors occurred. (a) (b)".
 */
#include "engine/routines/AggregateException.h"

namespace engine {

namespace {

std::string BuildMessage(const std::vector<std::exception_ptr>& inner) {
    std::string message = "One or more errors occurred.";
    for (const auto& exception : inner)
        message += " (" + ExceptionMessage(exception) + ")";
    return message;
}

} // namespace

// The base is initialised before the member, so the message is built before the list is moved
// away.
AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : Exception(BuildMessage(innerExceptions)), _inner(std::move(innerExceptions)) {}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception.";
    }
}

} // namespace engine
