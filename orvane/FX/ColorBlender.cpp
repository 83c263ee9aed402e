/*
 * Keeps a list of running colour flashes and blends them on request. Add takes a record from the
 * shared pool and fills it; GetColor weighs the live records by their curves and returns expired
 * ones to the pool, as Reset does for the rest. Times are game time, so flashes stand still while
 * it does.
 */
#include "orvane/FX/ColorBlender.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace orvane {

SimplePool<ColorBlender::ColorState>& ColorBlender::ColorStatePool() {
    static SimplePool<ColorState> pool;
    return pool;
}

float ColorBlender::ColorState::Evaluate(float time) const {
    // A flash of no length is at its end at once, instead of dividing by zero.
    const float u = Duration > 0.f ? engine::Mathf::Clamp01(time / Duration) : 1.f;
    // Maps the flash's duration onto the curve's length: at 1 s of a 2 s flash with a 0.5 s curve,
    // u is 0.5 and the curve is read at 0.25.
    return Curve.Evaluate(u * ClipLength);
}

void ColorBlender::Add(const engine::AnimationCurve& curve, const engine::Color& color, float duration) {
    std::unique_ptr<ColorState> state = ColorStatePool().Get();
    // Every field is overwritten, because a pooled record still holds its previous flash.
    state->Curve = curve;
    state->Color = color;
    state->ClipLength = curve.LastKeyTime();
    state->Duration = duration > 0.f ? duration : state->ClipLength;
    state->StartTime = engine::Time::GameTime();
    _colorStates.push_back(std::move(state));
}

engine::Color ColorBlender::GetColor(const engine::Color& colorIn) {
    const float now = engine::Time::GameTime();
    float alpha = colorIn.a;
    float sum = 0.f;
    _weights.assign(_colorStates.size(), 0.f);
    // Runs backwards so that an erase shifts only entries already visited. Weights are erased
    // along with their states to keep the indexes paired.
    for (std::size_t i = _colorStates.size(); i-- > 0;) {
        ColorState& state = *_colorStates[i];
        const float elapsed = now - state.StartTime;
        if (elapsed > state.Duration) {
            ColorStatePool().Release(std::move(_colorStates[i]));
            _colorStates.erase(_colorStates.begin() + static_cast<std::ptrdiff_t>(i));
            _weights.erase(_weights.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float w = state.Evaluate(elapsed);
        _weights[i] = w;
        alpha = std::max(alpha, w);
        sum += w;
    }
    engine::Color out(colorIn.r, colorIn.g, colorIn.b, alpha);
    // Near-zero sums are skipped to avoid dividing by them. Weights 0.6 and 0.2 give shares 0.75
    // and 0.25; a single flash has share 1 at whatever weight, so its strength shows only in
    // alpha.
    if (sum >= 0.001f)
        for (std::size_t i = 0; i < _colorStates.size(); ++i) {
            const float share = _weights[i] / sum;
            out.r += share * _colorStates[i]->Color.r;
            out.g += share * _colorStates[i]->Color.g;
            out.b += share * _colorStates[i]->Color.b;
        }
    return out;
}

void ColorBlender::Reset() {
    for (auto& state : _colorStates)
        ColorStatePool().Release(std::move(state));
    // The pointers have been handed to the pool, so the emptied entries must go before GetColor
    // reads the list again.
    _colorStates.clear();
}

} // namespace orvane
