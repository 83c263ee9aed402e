#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <optional>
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
    static constexpr float IconPunch = 0.3f;
    static constexpr float IconPunchDuration = 0.1f;

    UIResourcePoints() = default;
    static void DeclareFields(engine::FieldSet<UIResourcePoints>& fields);

    // Instant (or on an inactive counter): shows the value at once, ending a running count.
    // Otherwise the shown number
    // moves by the difference over 1 s; a change during a running count adds its own difference.
    void SetValue(int value, bool instant);
    // Shows the number clamped to [0, the maximum displayed], with spaces between digit groups
    // or through the counter's format, then raises DisplayedValueChanged.
    void SetValueDisplayed(int valueDisplayed);

    // Adds `count` to the value at once and flies ceil(count / countPerSprite) icons from
    // `startPosition` into the counter's icon; the shown number moves by `countPerSprite` as each
    // one lands, up to the value. The burst reaches the counter only through weak handles, so it
    // may outlive it. Returns the burst routine.
    engine::RoutineHandle SpawnAndCollect(engine::Vector2 startPosition, int count, int countPerSprite,
                                          std::function<void(int)> onSpawned,
                                          std::function<void(int)> onReachedEnd,
                                          std::optional<engine::Vector2> localScale, float radius,
                                          float radiusThickness, float arc, float angle, float collectDelay,
                                          float collectForce, float drag);

    int Value() const { return _value; }
    void SetValueOnly(int value) { _value = value; }
    int DisplayedValue() const { return _displayedValue; }
    void SetDisplayedValueOnly(int value) { _displayedValue = value; }
    engine::Sprite* Icon() const;
    void SetIcon(engine::Sprite* sprite);
    engine::Transform* IconTransform() const;
    engine::Event<>& DisplayedValueChanged() { return _displayedValueChanged; }

private:
    // The count tween's id: the count text, or the counter itself when it has none.
    const void* CountTweenId() const;
    // One flying icon landed.
    void OnIconReached(int countPerSprite);

    int _maxValueDisplayed = 999999;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Image> _iconImage;
    std::string _format;
    int _value = 0;
    int _displayedValue = 0;
    engine::Event<> _displayedValueChanged;
};

} // namespace game
