#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "orvane/Pooling/SimplePool.h"

#include <memory>
#include <vector>

namespace orvane {

// Blends colour flashes into one colour: each flash is a colour weighted over its duration by a
// curve (stretched over the duration). Flash records are reused through one pool shared by all
// blenders, so repeated flashes allocate nothing.
class ColorBlender {
public:
    struct ColorState {
        engine::AnimationCurve Curve;
        engine::Color Color;
        float ClipLength = 0.f; // the time of the curve's last key
        float Duration = 0.f;
        float StartTime = 0.f; // game time of the Add

        float Evaluate(float time) const;
    };

    static SimplePool<ColorState>& ColorStatePool();

    ColorBlender() = default;
    ColorBlender(const ColorBlender&) = delete;
    ColorBlender& operator=(const ColorBlender&) = delete;
    ~ColorBlender() { Reset(); }

    // A duration of 0 or less lasts the curve's own length.
    void Add(const engine::AnimationCurve& curve, const engine::Color& color, float duration);
    // Expired flashes are dropped; alpha is the largest of the input's and the flashes' weights,
    // and the flashes' colours, averaged by weight, are added to the input's (only when their
    // weights sum to 0.001 or more).
    engine::Color GetColor(const engine::Color& colorIn);
    void Reset();

    std::size_t ActiveCount() const { return _colorStates.size(); }

private:
    std::vector<std::unique_ptr<ColorState>> _colorStates;
    std::vector<float> _weights;
};

} // namespace orvane
