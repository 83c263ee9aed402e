#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

// The damage number over a unit figure: one per figure, shown in place for 1.5 s by each Play
// and inactive otherwise. Plays overlap: a later one shows its value at once, but the label
// still hides when the earliest running one's time is up.
class HitValueFX : public engine::Behaviour {
    ENGINE_OBJECT(HitValueFX, engine::Behaviour)
public:
    enum class Type : int { Normal = 0, Strong = 1, Weak = 2 };

    static constexpr float ShowDuration = 1.4f;
    static constexpr float FadeDuration = 0.1f;
    static constexpr float NormalFontSize = 50.f;
    static constexpr float StrongFontSize = 54.f;
    static constexpr float WeakFontSize = 40.f;
    static engine::Color WeakColor() { return {0.8f, 0.95f, 1.f, 1.f}; }

    HitValueFX() = default;
    static void DeclareFields(engine::FieldSet<HitValueFX>& fields);

    // Shows `value` in its short form (999, 1.2k, 3m) in the look of `type` and hides it 1.5 s
    // later. ArgumentOutOfRangeException ("type") for a type outside the three. Nothing without
    // a label.
    void Play(int value, Type type);

    // The label set in the editor, else the one on this object.
    engine::Label* ValueText();

private:
    static engine::Routine FadeAndHide(engine::Ref<engine::Label> label);

    engine::Ref<engine::Label> _valueText;
};

} // namespace game

namespace engine {
template <>
struct EnumNames<game::HitValueFX::Type> {
    static constexpr std::array<std::pair<game::HitValueFX::Type, std::string_view>, 3> values{{
        {game::HitValueFX::Type::Normal, "Normal"},
        {game::HitValueFX::Type::Strong, "Strong"},
        {game::HitValueFX::Type::Weak, "Weak"},
    }};
};
} // namespace engine
