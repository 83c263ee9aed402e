#pragma once

#include <string_view>

namespace game {

// The version a migration step upgrades a profile to. A step carries it as a static member:
//   static constexpr GameProfileMigrationVersionAttribute MigrationVersion{"1.2.0"};
class GameProfileMigrationVersionAttribute {
public:
    constexpr explicit GameProfileMigrationVersionAttribute(std::string_view value) : _value(value) {}
    constexpr std::string_view Value() const { return _value; }

private:
    std::string_view _value;
};

} // namespace game
