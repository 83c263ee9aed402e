#pragma once

#include <string>
#include <utility>

namespace orvane {

// Marks a field that tools show only while the named condition holds; nothing reads it at run
// time.
struct ShowInInspectorIfAttribute {
    explicit ShowInInspectorIfAttribute(std::string condition) : Condition(std::move(condition)) {}
    std::string Condition;
};

} // namespace orvane
