#pragma once

#include <string>
#include <variant>

namespace services {

// A typed remote setting's value; the alternative held names the type asked for.
using RemoteConfigValue = std::variant<bool, int, float, double, std::string>;

} // namespace services
