#pragma once

#include <exception>

namespace orvane {

class ExceptionUtils {
public:
    // Raises the error nested in `e` (std::throw_with_nested), or `e` itself when it holds
    // none, as the very object first raised. Never returns: write it as the value of a throw.
    [[noreturn]] static void PreserveStackTrace(std::exception_ptr e);
};

} // namespace orvane
