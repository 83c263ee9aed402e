#pragma once

namespace services {

// What a currency change is reported under: the end of a level, a rewarded video, or nothing known.
enum class ResourceContextType { Unknown = 0, LevelEnd = 1, RV = 2 };

// The value's name as written in code ("LevelEnd").
const char* ToString(ResourceContextType type);

} // namespace services
