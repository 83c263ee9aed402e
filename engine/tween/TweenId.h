#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The id a tween is given for killing or completing it later: an object's address (a plain
// marker object, a component...), a number or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(const void* pointer) : _kind(pointer ? Kind::Pointer : Kind::None), _pointer(pointer) {}
    TweenId(int number) : _kind(Kind::Number), _number(number) {}
    TweenId(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}

    bool IsSet() const noexcept { return _kind != Kind::None; }
    // The address when this id is one: what a tween's target is compared with.
    const void* Pointer() const noexcept { return _kind == Kind::Pointer ? _pointer : nullptr; }

    friend bool operator==(const TweenId& a, const TweenId& b) noexcept {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
        case Kind::None:
            return true;
        case Kind::Pointer:
            return a._pointer == b._pointer;
        case Kind::Number:
            return a._number == b._number;
        case Kind::Text:
            return a._text == b._text;
        }
        return false;
    }

private:
    enum class Kind : std::uint8_t { None, Pointer, Number, Text };
    Kind _kind = Kind::None;
    const void* _pointer = nullptr;
    int _number = 0;
    std::string _text;
};

} // namespace engine
