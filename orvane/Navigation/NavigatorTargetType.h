#pragma once

namespace orvane {

// What a navigator heads for: a scene object given by its caller, or a point, carried by the
// navigator's own move-target object.
enum class NavigatorTargetType { Transform = 0, Position = 1 };

} // namespace orvane
