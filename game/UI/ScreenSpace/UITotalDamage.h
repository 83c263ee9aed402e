#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// The running total of the damage of the hand being played, popping at each change.
class UITotalDamage : public engine::Behaviour {
    ENGINE_OBJECT(UITotalDamage, engine::Behaviour)
public:
    static constexpr float PopScale = 1.5f;
    static constexpr float PopDuration = 0.25f;

    UITotalDamage() = default;
    static void DeclareFields(engine::FieldSet<UITotalDamage>& fields);

    void Set(int value);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Label> _valueText;
};

} // namespace game
