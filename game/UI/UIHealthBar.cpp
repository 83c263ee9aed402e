/*
 * Drives a health bar with a shield badge and a glow. SetHealthValue moves the front fill at once
 * and, on a drop, notes the time in _delayUpdatedTime; Update watches that time and later tweens
 * the delayed fill after it. NaN there means that no catch-up is pending. Shield points fly in
 * through UIResourcePoints, whose callback shows the badge, while SetShieldValue sets the counter
 * directly.
 */
#include "game/UI/UIHealthBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameResources.h"
#include "game/UI/UIResourcePoints.h"
#include "orvane/Extenders/Int32Extender.h"

#include <cmath>
#include <cstddef>

namespace game {

ENGINE_REGISTER_TYPE(UIHealthBar)

void UIHealthBar::DeclareFields(engine::FieldSet<UIHealthBar>& fields) {
    fields.Add("_canvasRectTransform", &UIHealthBar::_canvasRectTransform)
        .Add("_canvasGroup", &UIHealthBar::_canvasGroup)
        .Add("_fillImage", &UIHealthBar::_fillImage)
        .Add("_fillDelayImage", &UIHealthBar::_fillDelayImage)
        .Add("_healthValueText", &UIHealthBar::_healthValueText)
        .Add("_shieldObject", &UIHealthBar::_shieldObject)
        .Add("_shieldValueText", &UIHealthBar::_shieldValueText)
        .Add("_shieldResourcePoints", &UIHealthBar::_shieldResourcePoints)
        .Add("_categoryImage", &UIHealthBar::_categoryImage)
        .Add("_glowImage", &UIHealthBar::_glowImage)
        .Add("_displayMaxHealthValue", &UIHealthBar::_displayMaxHealthValue)
        .Add("_fadeOnZero", &UIHealthBar::_fadeOnZero);
}

float UIHealthBar::Fill() const {
    return _fillImage ? _fillImage->FillAmount() : 0.f;
}

void UIHealthBar::SetFill(float fill) {
    TryInitialize();
    if (_fillImage) _fillImage->SetFillAmount(fill);
    if (_fillDelayImage) _fillDelayImage->SetFillAmount(fill);
}

void UIHealthBar::TryInitialize() {
    if (_isInitialized) return;
    // Set before SetFill, which calls back into this method; set afterwards, the two would call
    // each other without end.
    _isInitialized = true;
    // Saved before any damage flash turns the image white, as this is the colour the flash fades
    // back to.
    if (_fillDelayImage) _fillDelayColor = _fillDelayImage->color();
    SetFill(1.f);
}

void UIHealthBar::Set(int health, int maxHealth, UnitData::CategoryType category) {
    TryInitialize();
    if (_healthValueText)
        _healthValueText->SetText(orvane::Int32Extender::ToShortString(health, false, true));
    SetFill(maxHealth != 0 ? float(health) / float(maxHealth) : 0.f);
    if (_categoryImage) {
        const auto icons = GameResources::Instance()->UnitCategoryIcons();
        // A negative category becomes a huge index in this cast, so the one bounds check below
        // clears the icon for it too.
        const auto index = static_cast<std::size_t>(category);
        _categoryImage->SetSprite(index < icons.size() ? icons[index].Get() : nullptr);
    }
    SetEnabled(true);
}

void UIHealthBar::SetHealthValue(int value, int maxValue) {
    TryInitialize();
    if (_healthValueText) {
        std::string text = orvane::Int32Extender::ToShortString(value, false, true);
        if (_displayMaxHealthValue)
            text += " / " + orvane::Int32Extender::ToShortString(maxValue, false, true);
        _healthValueText->SetText(std::move(text));
    }
    // Read after TryInitialize has filled the bar, so a first call with 50 of 100 counts as a drop
    // from 1 to 0.5. An unchanged fill takes neither branch and leaves a pending catch-up running.
    const float previous = Fill();
    const float fill = maxValue != 0 ? float(value) / float(maxValue) : 0.f;
    if (_fillImage) _fillImage->SetFillAmount(fill);
    if (fill > previous) {
        if (_fillDelayImage) _fillDelayImage->SetFillAmount(fill);
        // Both fills are level now, so a catch-up still pending from an earlier drop is called
        // off.
        _delayUpdatedTime = std::numeric_limits<float>::quiet_NaN();
    } else if (fill < previous) {
        // Every further drop restarts the wait, so a quick series of hits is caught up in one go.
        _delayUpdatedTime = engine::Time::GameTime();
        if (_canvasRectTransform) {
            // Finishing the old shake first puts the bar back at rest; otherwise the new shake
            // would start from a displaced position and could leave the bar there.
            engine::Tweens::Complete(static_cast<engine::Transform*>(_canvasRectTransform.Get()));
            const float strength =
                (previous - fill > BigDrop ? BigDropShake : DropShake) * _canvasRectTransform->LossyScale().y;
            engine::DOShakeAnchorPos(_canvasRectTransform.Get(), ShakeDuration,
                                     engine::Vector2(0.f, strength), ShakeVibrato, 90.f, false, true);
        }
        if (_fillDelayImage) {
            // Killing by id stops only the old flash, which would otherwise overwrite the white,
            // and leaves other tweens of the image alone.
            engine::Tweens::Kill(static_cast<const void*>(&_delayColorTweenId));
            _fillDelayImage->SetColor(engine::Color::White());
            engine::DOColor(_fillDelayImage.Get(), _fillDelayColor, DelayFlashDuration)
                .SetId(static_cast<const void*>(&_delayColorTweenId));
        }
    }
}

void UIHealthBar::Update() {
    if (std::isnan(_delayUpdatedTime) || engine::Time::GameTime() - _delayUpdatedTime <= FadeDelay) return;
    // Cleared so that one drop starts one catch-up, not a new tween every frame.
    _delayUpdatedTime = std::numeric_limits<float>::quiet_NaN();
    const float fill = Fill();
    engine::Tween catchUp = engine::DOFillAmount(_fillDelayImage.Get(), fill, CatchUpDuration);
    if (fill <= 0.f && _fadeOnZero && _canvasGroup) {
        // The callback runs half a second later, when the group may be gone, so it holds a Ref of
        // its own and tests it. With the wait of 1 s and the fade of 0.25 s, an emptied bar is
        // invisible about 1.75 s after the last hit.
        engine::Ref<engine::CanvasGroup> group = _canvasGroup;
        // The fade waits for the catch-up; without a delayed fill it starts at once.
        if (catchUp)
            catchUp.OnComplete([group] {
                if (group) engine::DOFade(group.Get(), 0.f, ZeroFadeDuration);
            });
        else
            engine::DOFade(group.Get(), 0.f, ZeroFadeDuration);
    }
}

void UIHealthBar::OnEnable() {
    // Also undoes the fade of a bar that had emptied before it was disabled.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.f);
}

void UIHealthBar::OnDisable() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0.f);
}

void UIHealthBar::Pop(engine::Transform* transform, bool easeOut) {
    if (!transform) return;
    // Completing a running pop restores the full size, which the next line reads as its end value.
    // Without this, a second pop in mid-flight would take the enlarged scale as the size to return
    // to.
    engine::Tweens::Complete(transform);
    engine::DOScale(transform, transform->LocalScale(), PopDuration)
        .From(engine::Vector3(PopScale, PopScale, PopScale))
        .SetEase(easeOut ? engine::Ease::OutQuad : engine::Ease::InQuad);
}

void UIHealthBar::ShowShieldBadge() {
    // A badge already showing does not pop again, so repeated calls while points arrive have no
    // effect.
    if (!_shieldObject || _shieldObject->ActiveSelf()) return;
    Pop(_shieldObject->transform(), true);
    _shieldObject->SetActive(true);
}

void UIHealthBar::AddShieldValue(int value, engine::Vector2 startPosition) {
    if (!_shieldResourcePoints) return;
    // The points land after this method has returned, perhaps after the bar is destroyed; the
    // callback tests this Ref instead of trusting a raw pointer.
    engine::Ref<UIHealthBar> self(this);
    _shieldResourcePoints->SpawnAndCollect(
        startPosition, value, 1, nullptr,
        [self](int) {
            if (self) self->ShowShieldBadge();
        },
        engine::Vector2(0.75f, 0.75f), 0.f, 1.f, 360.f, 0.f, 0.25f, 1.f, 3.f);
}

void UIHealthBar::SetShieldValue(int value) {
    if (_shieldResourcePoints) _shieldResourcePoints->SetValue(value, true);
    // Hiding the badge at zero also means that the next positive value pops it in afresh.
    if (value <= 0) {
        if (_shieldObject) _shieldObject->SetActive(false);
        return;
    }
    ShowShieldBadge();
    if (_shieldValueText) Pop(_shieldValueText->transform(), false);
}

void UIHealthBar::SetGlow(GlowType glowType) {
    // Repeated calls with the same glow return here, so they do not restart the fade.
    if (glowType == _glowType) return;
    _glowType = glowType;
    if (!_glowImage) return;
    switch (glowType) {
    case GlowType::Strong:
    case GlowType::Weak: {
        const engine::Color color =
            glowType == GlowType::Strong ? StrongTargetGlowColor : WeakTargetGlowColor;
        // Starting from the same colour at zero alpha fades the glow in without blending from the
        // previous hue.
        engine::Color from = color;
        from.a = 0.f;
        engine::DOColor(_glowImage.Get(), color, GlowDuration).From(from);
        break;
    }
    case GlowType::None:
        engine::DOFade(_glowImage.Get(), 0.f, GlowDuration);
        break;
    }
}

} // namespace game
