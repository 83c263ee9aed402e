/*
 * Declares a counter that stores no numbers: Set turns both into text at once, so callers must
 * call it again after every change.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// The HUD's round counter: "round / totalRound".
class UIRound : public engine::Behaviour {
    ENGINE_OBJECT(UIRound, engine::Behaviour)
public:
    UIRound() = default;
    static void DeclareFields(engine::FieldSet<UIRound>& fields);

    void Set(int round, int totalRound);

private:
    engine::Ref<engine::Label> _valueText;
};

} // namespace game
