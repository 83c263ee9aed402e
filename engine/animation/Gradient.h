#pragma once

#include "engine/core/Codec.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color = Color::White(); // the alpha of a colour key is not used
    float time = 0.f;

    GradientColorKey() = default;
    GradientColorKey(const Color& color, float time) : color(color), time(time) {}
    static void DeclareFields(FieldSet<GradientColorKey>& fields);
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
    static void DeclareFields(FieldSet<GradientAlphaKey>& fields);
};

// Blend interpolates between neighbouring keys; Fixed takes the first key at or after the time.
enum class GradientMode { Blend = 0, Fixed = 1 };

template <>
struct EnumNames<GradientMode> {
    static constexpr std::array<std::pair<GradientMode, std::string_view>, 2> values{{
        {GradientMode::Blend, "Blend"},
        {GradientMode::Fixed, "Fixed"},
    }};
};

// A colour over a normalised time [0, 1]: colour keys give red, green and blue, alpha keys the
// alpha, each evaluated on its own. Times outside [0, 1] are clamped; before the first key and
// after the last the end keys hold. A new gradient is opaque white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys{GradientColorKey(Color::White(), 0.f),
                                            GradientColorKey(Color::White(), 1.f)};
    std::vector<GradientAlphaKey> alphaKeys{GradientAlphaKey(1.f, 0.f), GradientAlphaKey(1.f, 1.f)};
    GradientMode mode = GradientMode::Blend;

    static void DeclareFields(FieldSet<Gradient>& fields);

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    Color Evaluate(float time) const;
};

} // namespace engine
