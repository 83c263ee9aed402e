#include "game/UI/UIResourcePoints.h"

#include "engine/core/SceneObject.h"
#include "engine/globalization/Format.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
                                self->SetValueDisplayed(
                                    int(static_cast<long long>(self->_displayedValue) + *remaining - x));
                                *remaining = x;
                            },
                            0, CountDuration)
        .SetEase(engine::Ease::OutSine)
        .SetId(static_cast<const void*>(_countText.Get()))
        .SetLink(sceneObject());
}

void UIResourcePoints::SetValueDisplayed(int valueDisplayed) {
    _displayedValue = valueDisplayed;
    if (_countText) {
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
