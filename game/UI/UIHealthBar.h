#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/Characters/UnitData.h"

#include <limits>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class UIResourcePoints;

// The health bar of an enemy figure or of the player: a fill with a delayed fill behind it that
// shows the damage just taken, a shake on damage, an optional shield badge with its own counter,
// a category icon, and a glow telling whether the card being dragged is strong or weak against
// the unit.
class UIHealthBar : public engine::Behaviour {
    ENGINE_OBJECT(UIHealthBar, engine::Behaviour)
public:
    enum class GlowType : int { None = 0, Weak = 1, Strong = 2 };

    static constexpr engine::Color WeakTargetGlowColor{0.f, 1.f, 0.2901514f, 1.f};
    static constexpr engine::Color StrongTargetGlowColor{1.f, 0.f, 0.4924107f, 1.f};
    // How long the delayed fill waits after the last drop before it catches up.
    static constexpr float FadeDelay = 1.0f;
    static constexpr float CatchUpDuration = 0.5f;
    static constexpr float ZeroFadeDuration = 0.25f;
    static constexpr float ShakeDuration = 0.5f;
    static constexpr int ShakeVibrato = 15;
    static constexpr float BigDrop = 0.75f;
    static constexpr float BigDropShake = 10.f;
    static constexpr float DropShake = 8.f;
    static constexpr float DelayFlashDuration = 0.25f;
    static constexpr float PopScale = 1.5f;
    static constexpr float PopDuration = 0.25f;
    static constexpr float GlowDuration = 0.25f;

    UIHealthBar() = default;
    static void DeclareFields(engine::FieldSet<UIHealthBar>& fields);

    float Fill() const;
    // Initialises the bar when needed and sets both fills.
    void SetFill(float fill);
    // Once only: keeps the delayed fill's own colour and fills the bar.
    void TryInitialize();
    // An enemy's bar: its health in short form, the fill, its category icon; enables the bar.
    void Set(int health, int maxHealth, UnitData::CategoryType category);
    // A drop leaves the delayed fill behind for a second and shakes the bar; a rise moves both.
    void SetHealthValue(int value, int maxValue);
    // Flies `value` shield points from `startPosition` into the shield counter.
    void AddShieldValue(int value, engine::Vector2 startPosition);
    void SetShieldValue(int value);
    void SetGlow(GlowType glowType);
    GlowType glowType() const { return _glowType; }

    bool IsInitialized() const { return _isInitialized; }
    engine::Image* FillImage() const { return _fillImage.Get(); }
    engine::Image* FillDelayImage() const { return _fillDelayImage.Get(); }
    UIResourcePoints* ShieldResourcePoints() const { return _shieldResourcePoints.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Completes the running tweens of the transform and scales it from PopScale back to its size.
    static void Pop(engine::Transform* transform, bool easeOut);
    void ShowShieldBadge();

    engine::Ref<engine::RectTransform> _canvasRectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Image> _fillDelayImage;
    engine::Ref<engine::Label> _healthValueText;
    engine::Ref<engine::SceneObject> _shieldObject;
    engine::Ref<engine::Label> _shieldValueText;
    engine::Ref<UIResourcePoints> _shieldResourcePoints;
    engine::Ref<engine::Image> _categoryImage;
    engine::Ref<engine::Image> _glowImage;
    bool _displayMaxHealthValue = false;
    bool _fadeOnZero = true;

    bool _isInitialized = false;
    float _delayUpdatedTime = std::numeric_limits<float>::quiet_NaN();
    engine::Color _fillDelayColor = engine::Color::White();
    GlowType _glowType = GlowType::None;
    // Only its address counts: the id of the delayed fill's colour tween.
    char _delayColorTweenId = 0;
};

} // namespace game
