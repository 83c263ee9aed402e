/*
 * Evaluates a colour gradient from two separate key lists, one for colour and one for alpha.
 * Evaluate clamps the time and runs the same key search over each list, then joins the red, green
 * and blue of one result with the alpha of the other. The search does not need sorted keys, so
 * SetKeys stores the lists as given.
 */
#include "engine/animation/Gradient.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

void GradientColorKey::DeclareFields(FieldSet<GradientColorKey>& fields) {
    fields.Add("color", &GradientColorKey::color).Add("time", &GradientColorKey::time);
}

void GradientAlphaKey::DeclareFields(FieldSet<GradientAlphaKey>& fields) {
    fields.Add("alpha", &GradientAlphaKey::alpha).Add("time", &GradientAlphaKey::time);
}

void Gradient::DeclareFields(FieldSet<Gradient>& fields) {
    fields.Add("colorKeys", &Gradient::colorKeys)
        .Add("alphaKeys", &Gradient::alphaKeys)
        .Add("mode", &Gradient::mode);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

namespace {

// The keys around `time`, whatever order the keys are stored in (content may list them freely).
template <class Key, class Value, class Lerp>
Value EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback,
                   Value (*get)(const Key&), Lerp lerp) {
    // An empty list gives the fallback: white for colour, 1 for alpha.
    if (keys.empty()) return fallback;
    const Key* below = nullptr;
    const Key* above = nullptr;
    for (const Key& key : keys) {
        // Among keys with equal times, below takes the last stored and above the first stored. Two
        // keys at 0.5 thus make a hard step, from the first stored to the last.
        if (key.time <= time && (!below || key.time >= below->time)) below = &key;
        if (key.time >= time && (!above || key.time < above->time)) above = &key;
    }
    if (!below) return get(*above);
    if (!above) return get(*below);
    // Equal times must leave here, since the division below would be by zero.
    if (mode == GradientMode::Fixed || above->time <= below->time) return get(*above);
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a blend of 0.25.
    return lerp(get(*below), get(*above), (time - below->time) / (above->time - below->time));
}

Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float AlphaOf(const GradientAlphaKey& key) {
    return key.alpha;
}

} // namespace

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color rgb =
        EvaluateKeys(colorKeys, time, mode, Color::White(), &ColorOf,
                     [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    float alpha = EvaluateKeys(alphaKeys, time, mode, 1.f, &AlphaOf,
                               [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

} // namespace engine
