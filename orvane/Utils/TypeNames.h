#pragma once

#include <string>
#include <typeinfo>

namespace orvane {

// The class name of a type without namespaces or template arguments ("CustomCardDrawInfo").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace orvane
