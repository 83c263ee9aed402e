/*
 * Queues injected events and turns them into per-frame input state. The public injection methods
 * only append to _queue; BeginFrame, run by the engine in the Input phase, clears what belonged to
 * the last frame and then applies events from the front until one would change a channel a second
 * time. Channel decides which events collide and Apply writes the fields that the queries read.
 */
#include "engine/input/InputState.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

InputState::InputState(Engine& engine) : _engine(engine) {
    // The callback captures this, so the registration must not outlive the object; the destructor
    // removes it through _system.
    _system = engine.AddSystem(FramePhase::Input, SystemOrder, [this] { BeginFrame(); });
}

InputState::~InputState() {
    _engine.RemoveSystem(_system);
}

void InputState::TouchDown(int fingerId, const Vector2& position) {
    _queue.emplace_back(Kind::TouchDown, fingerId, position);
}
void InputState::TouchMove(int fingerId, const Vector2& position) {
    _queue.emplace_back(Kind::TouchMove, fingerId, position);
}
void InputState::TouchUp(int fingerId) {
    _queue.emplace_back(Kind::TouchUp, fingerId);
}
void InputState::TouchCancel(int fingerId) {
    _queue.emplace_back(Kind::TouchCancel, fingerId);
}
void InputState::MouseDown(int button, const Vector2& position) {
    CheckButton(button);
    _queue.emplace_back(Kind::MouseDown, button, position);
}
void InputState::MouseUp(int button) {
    CheckButton(button);
    _queue.emplace_back(Kind::MouseUp, button);
}
void InputState::MouseMove(const Vector2& position) {
    _queue.emplace_back(Kind::MouseMove, 0, position);
}
void InputState::Scroll(const Vector2& delta) {
    _queue.emplace_back(Kind::Scroll, 0, delta);
}
void InputState::TypeText(std::string utf8) {
    Injected event(Kind::Text);
    event.text = std::move(utf8);
    _queue.push_back(std::move(event));
}
void InputState::PressKey(KeyCode key) {
    Injected event(Kind::Key);
    event.key = key;
    _queue.push_back(event);
}

// Checked when the event is queued, so the exception reaches the caller that injected it and Apply
// can index the button arrays without a test.
void InputState::CheckButton(int button) {
    if (button < 0 || button >= MouseButtonCount) throw ArgumentOutOfRangeException("button");
}

bool InputState::MouseButton(int button) const {
    return button >= 0 && button < MouseButtonCount && _buttons[std::size_t(button)];
}
bool InputState::MouseButtonDown(int button) const {
    return button >= 0 && button < MouseButtonCount && _buttonsDown[std::size_t(button)];
}
bool InputState::MouseButtonUp(int button) const {
    return button >= 0 && button < MouseButtonCount && _buttonsUp[std::size_t(button)];
}
// True only in the frame that applied the press; no held state is kept for keys.
bool InputState::KeyDown(KeyCode key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

// Returns null for a finger that is not down, which turns stray moves and releases into no-ops.
// The pointer is good only until _touches next grows or shrinks.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // A finished touch stays listed for the frame in which it ended, so readers can see its last
    // phase, and goes here.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    const float dt = Time::UnscaledDeltaTime();
    // Fingers still down count as resting unless an event below says otherwise, so this must come
    // before the queue is applied.
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
        t.deltaTime = dt;
    }
    // Only per-frame values are reset. _buttons, _mousePosition and _mousePresent carry over, as
    // they describe what is still held or known.
    _changed.clear();
    _mouseDelta = Vector2::Zero();
    _buttonsDown.fill(false);
    _buttonsUp.fill(false);
    _scrollDelta = Vector2::Zero();
    _text.clear();
    _keysDown.clear();

    // With down(1), up(1), down(2) queued, this frame applies down(1) and stops at up(1), because
    // channel 1 has changed. The next frame applies both up(1) and down(2).
    while (!_queue.empty()) {
        long long channel = Channel(_queue.front());
        if (std::find(_changed.begin(), _changed.end(), channel) != _changed.end()) break;
        _changed.push_back(channel);
        Apply(_queue.front());
        // Popped only after Apply, which reads the event by reference.
        _queue.pop_front();
    }
}

long long InputState::Channel(const Injected& e) {
    // Fingers keep their ids; the other channels sit below every finger id.
    constexpr long long base = -(1ll << 40);
    switch (e.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        return e.id;
    case Kind::MouseDown:
    case Kind::MouseUp:
        // A button's press and release share a channel, so a quick click still shows as down for
        // one frame. CheckButton keeps the id within 0 to 2, clear of the offsets from 10 up.
        return base + e.id;
    case Kind::MouseMove:
        return base + 10;
    case Kind::Scroll:
        return base + 11;
    case Kind::Text:
        return base + 12;
    case Kind::Key:
        // Each key has its own channel: different keys can share a frame, the same key twice takes
        // two.
        return base + 100 + static_cast<long long>(e.key);
    }
    return base;
}

void InputState::Apply(const Injected& e) {
    switch (e.kind) {
    case Kind::TouchDown:
        if (FindTouch(e.id)) {
            Debug::LogWarning("Touch " + std::to_string(e.id) +
                              " is already down; the new press is ignored.");
            return;
        }
        _touches.push_back(
            Touch{e.id, e.value, e.value, Vector2::Zero(), Time::UnscaledDeltaTime(), 1, TouchPhase::Began});
        return;
    case Kind::TouchMove:
        if (Touch* t = FindTouch(e.id)) {
            // The delta is taken before the position is overwritten: from (10, 10) to (13, 10) it
            // is (3, 0).
            t->deltaPosition = e.value - t->position;
            t->position = e.value;
            t->phase = TouchPhase::Moved;
        }
        return;
    // A release carries no position, so the touch ends where it last was, with the zero delta set
    // by BeginFrame.
    case Kind::TouchUp:
    case Kind::TouchCancel:
        if (Touch* t = FindTouch(e.id))
            t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return;
    case Kind::MouseDown:
    case Kind::MouseUp: {
        auto b = std::size_t(e.id);
        bool down = e.kind == Kind::MouseDown;
        _mousePresent = true;
        // Only a press brings a position; a release leaves the pointer alone.
        if (down) {
            _mouseDelta = e.value - _mousePosition;
            _mousePosition = e.value;
        }
        // The down and up flags mark changes only: pressing a held button moves the pointer but
        // raises no new flag.
        if (_buttons[b] == down) return;
        _buttons[b] = down;
        (down ? _buttonsDown : _buttonsUp)[b] = true;
        return;
    }
    case Kind::MouseMove:
        _mousePresent = true;
        _mouseDelta = e.value - _mousePosition;
        _mousePosition = e.value;
        return;
    case Kind::Scroll:
        _mousePresent = true;
        _scrollDelta = e.value;
        return;
    case Kind::Text:
        // Assigning loses nothing, since _text was just cleared and one text event is applied per
        // frame; "a" then "b" arrive in consecutive frames.
        _text = e.text;
        return;
    case Kind::Key:
        _keysDown.push_back(e.key);
        return;
    }
}

} // namespace engine
