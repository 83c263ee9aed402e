/*
 * Finds the type name to log for an exception: project exceptions report their own, others have
 * their runtime type name demangled.
 */
#include "engine/core/Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ExceptionTypeName(const std::exception& e) {
    if (auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
    int status = 0;
    // The demangler allocates with malloc, hence the free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(e).name();
}

} // namespace engine
