#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// Writes a declared (editor) field of `owner` the way content would. A reference text "#key"
// resolves to the object given under that key. Raises when the type declares no such field.
void SetField(engine::Object* owner, std::string_view name, const engine::Json& value,
              std::initializer_list<std::pair<std::string, engine::Object*>> references = {});

} // namespace testing_support
