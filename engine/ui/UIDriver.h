#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {

class SceneObject;

// Works the interface the way a finger would, for tests and the host: gestures are injected as
// touches (see Input), so the event system decides what receives them. A covered, blocked or
// non-interactable widget does not react, exactly as on a device.
//
// Injected touches land from the next frame on, one step per frame: a tap is pressed in the next
// frame and released in the one after. Step the engine to play them.
class UIDriver {
public:
    // The active object at a path of names from a root object ("Hud/Shop/Buy"), in the loaded
    // scenes; none when there is none.
    static SceneObject* Find(std::string_view path);
    // Where the centre of the object's rectangle is on the screen.
    static Vector2 ScreenCenter(const SceneObject* object);

    // Taps the centre of the object at `path`; returns the screen point. Raises
    // KeyNotFoundException when no active object has that path, ArgumentException when it has no
    // rectangle. When the press lands, the log tells what it landed on ("Tap Hud/Stop landed on
    // Hud/Stop/Text"), as a warning when that is neither the object nor below it.
    static Vector2 Tap(std::string_view path, int fingerId = 0);
    static void TapAt(const Vector2& screenPoint, int fingerId = 0);
    // Presses the centre of the object at `path`, moves by `delta` in `steps` equal moves (one a
    // frame) and releases; returns the press point.
    static Vector2 Drag(std::string_view path, const Vector2& delta, int steps = 5, int fingerId = 0);
    static void DragAt(const Vector2& from, const Vector2& delta, int steps = 5, int fingerId = 0);
};

} // namespace engine
