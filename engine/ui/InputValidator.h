#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace engine {

// Decides, character by character, what an input field accepts as the user types. `text` is the
// field's text before the character and `pos` the caret, in characters, where it would go. Returns
// the character to insert (which may differ from `ch`), or 0 to refuse it; the field inserts it.
class InputValidator : public Asset {
    ENGINE_OBJECT(InputValidator, Asset)
public:
    virtual char32_t Validate(std::string& text, int& pos, char32_t ch) = 0;

protected:
    InputValidator() = default;
};

} // namespace engine
