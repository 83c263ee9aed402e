/*
 * Forwards static calls to the InputState module of the current engine and holds no state of its
 * own. The injecting calls only queue an event there, so a query made right after one still
 * answers for the present frame. The queries read what the module's last frame start left behind.
 */
#include "engine/input/Input.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
// Looked up on every call, so the facade follows whichever engine is current.
InputState& State() {
    return Engine::Current().Module<InputState>();
}
} // namespace

void Input::TouchDown(int fingerId, const Vector2& position) {
    State().TouchDown(fingerId, position);
}
void Input::TouchMove(int fingerId, const Vector2& position) {
    State().TouchMove(fingerId, position);
}
void Input::TouchUp(int fingerId) {
    State().TouchUp(fingerId);
}
void Input::TouchCancel(int fingerId) {
    State().TouchCancel(fingerId);
}
// Throws for a button outside 0 to 2, while the button queries answer false for one.
void Input::MouseDown(int button, const Vector2& position) {
    State().MouseDown(button, position);
}
void Input::MouseUp(int button) {
    State().MouseUp(button);
}
void Input::MouseMove(const Vector2& position) {
    State().MouseMove(position);
}
void Input::Scroll(const Vector2& delta) {
    State().Scroll(delta);
}
void Input::TypeText(const std::string& utf8) {
    State().TypeText(utf8);
}
void Input::PressKey(KeyCode key) {
    State().PressKey(key);
}

// Touches that ended or were cancelled this frame still count.
int Input::TouchCount() {
    return int(State().Touches().size());
}
// Returns a copy, which stays valid after the frame. An index names a place in this frame's list,
// not a finger: use fingerId to follow one across frames.
Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    if (index < 0 || std::size_t(index) >= touches.size()) throw ArgumentOutOfRangeException("index");
    return touches[std::size_t(index)];
}
// Refers to the module's own list, which the next frame start changes; copy it to keep it.
const std::vector<Touch>& Input::Touches() {
    return State().Touches();
}
bool Input::MousePresent() {
    return State().MousePresent();
}
Vector2 Input::MousePosition() {
    return State().MousePosition();
}
bool Input::GetMouseButton(int button) {
    return State().MouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().MouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().MouseButtonUp(button);
}
Vector2 Input::MouseScrollDelta() {
    return State().MouseScrollDelta();
}
const std::string& Input::InputString() {
    return State().InputString();
}
bool Input::GetKeyDown(KeyCode key) {
    return State().KeyDown(key);
}

} // namespace engine
