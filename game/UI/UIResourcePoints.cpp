/*
 * Keeps a value and a shown number apart and brings the second towards the first, either by a
 * timed count or by icons that fly in and land. Both ways set the value at once and let
 * SetValueDisplayed move the number, so code that needs the real amount reads the value. The count
 * adds differences instead of writing totals, which lets several counts overlap. Landing icons add
 * a fixed step and stop at the value.
 */
#include "game/UI/UIResourcePoints.h"

#include "engine/core/SceneObject.h"
#include "engine/globalization/Format.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/GameAudioExtender.h"
#include "game/UI/UIAnimationUtils.h"
#include "orvane/Extenders/Int32Extender.h"

#include <algorithm>
#include <memory>

namespace game {

ENGINE_REGISTER_TYPE(UIResourcePoints)

void UIResourcePoints::DeclareFields(engine::FieldSet<UIResourcePoints>& fields) {
    fields.Add("_maxValueDisplayed", &UIResourcePoints::_maxValueDisplayed)
        .Add("_countText", &UIResourcePoints::_countText)
        .Add("_iconImage", &UIResourcePoints::_iconImage)
        .Add("_format", &UIResourcePoints::_format);
}

void UIResourcePoints::SetValue(int value, bool instant) {
    if (instant || !sceneObject()->ActiveInHierarchy()) {
        // A count still running would add the rest of its difference after this.
        engine::Tweens::Kill(CountTweenId());
        _value = value;
        SetValueDisplayed(value);
        return;
    }
    // What is still to count, handed down step by step: the steps always add up to the change.
    auto remaining = std::make_shared<int>(int(static_cast<long long>(value) - _value));
    _value = value;
    engine::Ref<UIResourcePoints> self(this);
    engine::Tweens::To<int>([remaining] { return *remaining; },
                            [self, remaining](int x) {
                                if (!self) return;
                                // Works from the number shown now, not from one captured at the
                                // start, so another running count or a landing icon isn't
                                // overwritten.
                                self->SetValueDisplayed(
                                    int(static_cast<long long>(self->_displayedValue) + *remaining - x));
                                *remaining = x;
                            },
                            0, CountDuration)
        .SetEase(engine::Ease::OutSine)
        .SetId(CountTweenId())
        .SetLink(sceneObject());
}

// Counts that overlap share this id, so one Kill in SetValue ends them all.
const void* UIResourcePoints::CountTweenId() const {
    return _countText ? static_cast<const void*>(_countText.Get()) : static_cast<const void*>(this);
}

engine::RoutineHandle UIResourcePoints::SpawnAndCollect(
    engine::Vector2 startPosition, int count, int countPerSprite, std::function<void(int)> onSpawned,
    std::function<void(int)> onReachedEnd, std::optional<engine::Vector2> localScale, float radius,
    float radiusThickness, float arc, float angle, float collectDelay, float collectForce, float drag) {
    _value = int(static_cast<long long>(_value) + count);
    engine::Vector2 scale = localScale.value_or(engine::Vector2(1, 1));
    if (engine::RectTransform* icon = _iconImage ? _iconImage->rectTransform() : nullptr) {
        const engine::Vector2 size = icon->rect().Size();
        // An icon rect of 100 units gives scale 1: with a rect of 50 by 80, a requested scale of
        // (1, 1) becomes (0.5, 0.8).
        scale = engine::Vector2(scale.x * size.x / 100.f, scale.y * size.y / 100.f);
    }
    // At least 1, since it is the divisor below.
    const int perSprite = std::max(countPerSprite, 1);
    // Rounds up: 25 in steps of 10 gives (25 + 9) / 10 = 3 images, and 0 gives none. The sum is
    // made in 64 bits so that a large count can't overflow.
    const int images = int((static_cast<long long>(count) + perSprite - 1) / perSprite);
    engine::Ref<UIResourcePoints> self(this);
    auto spawned = [onSpawned = std::move(onSpawned)](int i) {
        if (onSpawned) onSpawned(i);
        GameAudioExtender::PlayRandomized(GameAudio::Instance()->ItemSpawnSFX(), 1.f);
    };
    // The caller's callback runs even when the counter is gone. The counter is tested after it, as
    // the callback itself may have removed it.
    auto reached = [self, perSprite, onReachedEnd = std::move(onReachedEnd)](int i) {
        if (onReachedEnd) onReachedEnd(i);
        if (self) self->OnIconReached(perSprite);
    };
    return UIAnimationUtils::SpawnImagesAndMoveTo(
        images, Icon(), engine::Vector3(startPosition), IconTransform(), std::move(spawned),
        std::move(reached), scale, radius, radiusThickness, arc, angle, collectDelay, collectForce, drag);
}

void UIResourcePoints::OnIconReached(int countPerSprite) {
    if (engine::Transform* icon = IconTransform()) {
        // Finishes the punch of the icon that landed before, so that the new one starts from the
        // resting scale and quick landings don't pile up.
        engine::Tweens::Complete(icon);
        engine::DOPunchScale(icon, engine::Vector3(IconPunch, IconPunch, IconPunch), IconPunchDuration, 10,
                             1.f);
    }
    GameAudioExtender::PlayRandomized(GameAudio::Instance()->ItemCollectSFX(), 1.f);
    // The last step is cut to the value: with 25 to reach, three landings of 10 show 10, 20 and
    // 25. A number already at or above the value is left alone.
    if (_displayedValue < _value)
        SetValueDisplayed(int(std::min(static_cast<long long>(_displayedValue) + countPerSprite,
                                       static_cast<long long>(_value))));
}

void UIResourcePoints::SetValueDisplayed(int valueDisplayed) {
    // Stored unclamped, so the steps of a running count still add up while the text rests at its
    // limit.
    _displayedValue = valueDisplayed;
    if (_countText) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't
        // allow.
        const int shown = std::clamp(valueDisplayed, 0, std::max(_maxValueDisplayed, 0));
        _countText->SetText(_format.empty() ? orvane::Int32Extender::ToSpaceCurrency(shown)
                                            : engine::Format(_format, shown));
    }
    _displayedValueChanged.Invoke();
}

engine::Sprite* UIResourcePoints::Icon() const {
    return _iconImage ? _iconImage->sprite() : nullptr;
}

void UIResourcePoints::SetIcon(engine::Sprite* sprite) {
    if (_iconImage) _iconImage->SetSprite(sprite);
}

engine::Transform* UIResourcePoints::IconTransform() const {
    return _iconImage ? _iconImage->transform() : nullptr;
}

} // namespace game
