#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Label;
class Sprite;
class Transform;
} // namespace engine

namespace game {

// An animated counter with an icon (coins, gems, shield points): the value it stands for and the
// number it shows, which counts towards the value.
class UIResourcePoints : public engine::Behaviour {
    ENGINE_OBJECT(UIResourcePoints, engine::Behaviour)
public:
    static constexpr float CountDuration = 1.f;

    UIResourcePoints() = default;
    static void DeclareFields(engine::FieldSet<UIResourcePoints>& fields);

    // Instant (or on an inactive counter): shows the value at once. Otherwise the shown number
    // moves by the difference over 1 s; a change during a running count adds its own difference.
    void SetValue(int value, bool instant);
    // Shows the number clamped to [0, the maximum displayed], with spaces between digit groups
    // or through the counter's format, then raises DisplayedValueChanged.
    void SetValueDisplayed(int valueDisplayed);

    int Value() const { return _value; }
    void SetValueOnly(int value) { _value = value; }
    int DisplayedValue() const { return _displayedValue; }
    void SetDisplayedValueOnly(int value) { _displayedValue = value; }
    engine::Sprite* Icon() const;
    void SetIcon(engine::Sprite* sprite);
    engine::Transform* IconTransform() const;
    engine::Event<>& DisplayedValueChanged() { return _displayedValueChanged; }

private:
    int _maxValueDisplayed = 999999;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Image> _iconImage;
    std::string _format;
    int _value = 0;
    int _displayedValue = 0;
    engine::Event<> _displayedValueChanged;
};

} // namespace game
