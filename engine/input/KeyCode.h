#pragma once

namespace engine {

// The keys the headless host and tests can press; text itself arrives as typed characters.
enum class KeyCode { None, Backspace, Return, Escape };

} // namespace engine
