#pragma once

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace engine {

// The engine's input devices: what the host or a test injected, turned into the state of one
// frame at the start of the frame's Input phase. Reach it through the Input facade.
//
// Injected events are applied in order, at most one per finger, mouse button, mouse position,
// wheel, text or key a frame: a press, moves and a release queued together for one finger play
// out over consecutive frames, as a real finger's would, while events for different fingers share
// frames. An event that must wait holds back the ones queued after it.
class InputState final : public EngineModule {
public:
    static constexpr int MouseButtonCount = 3;
    // Runs before every other Input system, so handlers read this frame's state.
    static constexpr int SystemOrder = -1000;

    explicit InputState(Engine& engine);
    ~InputState() override;

    // Injection, for the next frame.
    void TouchDown(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void MouseDown(int button, const Vector2& position);
    void MouseUp(int button);
    void MouseMove(const Vector2& position);
    void Scroll(const Vector2& delta);
    void TypeText(std::string utf8);
    void PressKey(KeyCode key);
    bool HasPendingEvents() const { return !_queue.empty(); }

    // This frame.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool MousePresent() const { return _mousePresent; }
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 MouseDelta() const { return _mouseDelta; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Vector2 MouseScrollDelta() const { return _scrollDelta; }
    const std::string& InputString() const { return _text; }
    bool KeyDown(KeyCode key) const;

private:
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        Scroll,
        Text,
        Key
    };
    struct Injected {
        explicit Injected(Kind k, int i = 0, Vector2 v = {}) : kind(k), id(i), value(v) {}
        Kind kind;
        int id = 0;
        Vector2 value;
        std::string text;
        KeyCode key = KeyCode::None;
    };

    void BeginFrame();
    void Apply(const Injected& event);
    Touch* FindTouch(int fingerId);
    static void CheckButton(int button);

    Engine& _engine;
    Engine::SystemId _system;
    std::deque<Injected> _queue;

    // What an event changes; one event per channel a frame.
    static long long Channel(const Injected& event);

    std::vector<Touch> _touches;
    std::vector<long long> _changed; // channels changed this frame
    bool _mousePresent = false;
    Vector2 _mousePosition;
    Vector2 _mouseDelta;
    std::array<bool, MouseButtonCount> _buttons{};
    std::array<bool, MouseButtonCount> _buttonsDown{};
    std::array<bool, MouseButtonCount> _buttonsUp{};
    Vector2 _scrollDelta;
    std::string _text;
    std::vector<KeyCode> _keysDown;
};

} // namespace engine
