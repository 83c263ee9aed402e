#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace engine {

// The input of the running engine: what the host or a test injects, and what this frame holds.
// Injected events take effect at the start of the next frame's Input phase (see InputState).
// Mouse buttons: 0 left, 1 right, 2 middle.
class Input {
public:
    // Injection.
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId);
    static void TouchCancel(int fingerId);
    static void MouseDown(int button, const Vector2& position);
    static void MouseUp(int button);
    static void MouseMove(const Vector2& position);
    // The mouse wheel: y > 0 scrolls up, one notch is 1.
    static void Scroll(const Vector2& delta);
    // Characters typed on the keyboard, UTF-8.
    static void TypeText(const std::string& utf8);
    static void PressKey(KeyCode key);

    // This frame.
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool MousePresent();
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();
    static const std::string& InputString();
    static bool GetKeyDown(KeyCode key);
};

} // namespace engine
