#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace orvane {
class ColorOverTime;
}

namespace game {

// A download bar: its fill is the done share of a total in bytes, and its text shows both as
// sizes ("1.50 MB / 3.00 MB"). It fades in over 1 s when enabled and out over 0.5 s when
// disabled, on unscaled time, with its colour animation running while it is enabled.
class UILoadingBar : public engine::Behaviour {
    ENGINE_OBJECT(UILoadingBar, engine::Behaviour)
public:
    static constexpr float FadeInDuration = 1.f;
    static constexpr float FadeOutDuration = 0.5f;

    UILoadingBar() = default;
    static void DeclareFields(engine::FieldSet<UILoadingBar>& fields);

    float Percent() const;
    // A value within 0.001 of the current fill changes nothing.
    void SetPercent(float value);
    std::int64_t MaxValue() const { return _maxValue; }
    void SetMaxValue(std::int64_t value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshText();
    void Fade(float alpha, float duration);

    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Label> _text;
    engine::Ref<orvane::ColorOverTime> _colorOverTime;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::int64_t _maxValue = 1;
};

} // namespace game
