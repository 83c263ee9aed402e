/*
 * Plain values with usable defaults, listed by name for the field codec so that a block can be
 * stored as part of another type.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/math/Color.h"

namespace engine {

// The tints of a selectable's colour transition, one per state, times `colorMultiplier`.
struct ColorBlock {
    // White at full alpha leaves a graphic's own colour unchanged when multiplied in.
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    // The same grey as the pressed tint but about half transparent, so the two states differ by
    // alpha alone.
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void DeclareFields(FieldSet<ColorBlock>& fields) {
        fields.Add("normalColor", &ColorBlock::normalColor)
            .Add("highlightedColor", &ColorBlock::highlightedColor)
            .Add("pressedColor", &ColorBlock::pressedColor)
            .Add("selectedColor", &ColorBlock::selectedColor)
            .Add("disabledColor", &ColorBlock::disabledColor)
            .Add("colorMultiplier", &ColorBlock::colorMultiplier)
            .Add("fadeDuration", &ColorBlock::fadeDuration);
    }
};

} // namespace engine
