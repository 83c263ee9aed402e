#pragma once

#include <string_view>

namespace orvane {

// Gives a singleton another object name, or has it loaded from the object template
// "Prefabs/(NAME)". A class carries it as a static member, which its subclasses inherit:
//   static constexpr orvane::SingletonOptionsAttribute SingletonOptions{"NAVIGATION", false};
class SingletonOptionsAttribute {
public:
    constexpr SingletonOptionsAttribute(std::string_view name, bool isPrefab)
        : _name(name), _isPrefab(isPrefab) {}

    constexpr std::string_view Name() const { return _name; }
    constexpr bool IsPrefab() const { return _isPrefab; }

private:
    std::string_view _name;
    bool _isPrefab;
};

} // namespace orvane
