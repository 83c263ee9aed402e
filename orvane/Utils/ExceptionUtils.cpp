/*
 * Unwraps one level of exception nesting by rethrowing and inspecting what is caught.
 */
#include "orvane/Utils/ExceptionUtils.h"

namespace orvane {

void ExceptionUtils::PreserveStackTrace(std::exception_ptr e) {
    try {
        // An error not derived from std::nested_exception matches no handler and leaves unchanged.
        std::rethrow_exception(e);
    } catch (const std::nested_exception& nested) {
        if (nested.nested_ptr()) std::rethrow_exception(nested.nested_ptr());
        throw;
    }
}

} // namespace orvane
