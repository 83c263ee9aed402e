/*
 * Declares the scroll clamp together with its set of sides, which combine as bit flags.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace orvane {

// Stops the scroll view on the same object from overscrolling past the edges in `Clamp`.
class UIClampScrolling : public engine::Behaviour {
    ENGINE_OBJECT(UIClampScrolling, engine::Behaviour)
public:
    // Each side has its own bit, so sides add up: Top and Left make 10, and All is 2 + 4 + 8 + 16
    // = 30.
    enum class Side : int { None = 0, Top = 2, Bottom = 4, Left = 8, Right = 16, All = 30 };

    UIClampScrolling() = default;
    static void DeclareFields(engine::FieldSet<UIClampScrolling>& fields);

    Side Clamp() const { return _clamp; }
    // Moves nothing by itself; the new sides count from the next value change.
    void SetClamp(Side clamp) { _clamp = clamp; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClampPosition(engine::Vector2 value);
    // True when at least one bit is shared, so None matches nothing.
    bool Has(Side side) const { return (int(_clamp) & int(side)) != 0; }

    Side _clamp = Side::None;
    engine::Ref<engine::ScrollRect> _scrollRect;
};

// A scoped enum has no built-in |, so the bits are joined as integers.
constexpr UIClampScrolling::Side operator|(UIClampScrolling::Side a, UIClampScrolling::Side b) {
    return static_cast<UIClampScrolling::Side>(int(a) | int(b));
}

} // namespace orvane
