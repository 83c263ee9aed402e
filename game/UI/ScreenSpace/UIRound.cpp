/*
 * Writes the round and the total into one label, exactly as passed, without clamping or checking
 * either number.
 */
#include "game/UI/ScreenSpace/UIRound.h"

#include "engine/ui/Label.h"

namespace game {

ENGINE_REGISTER_TYPE(UIRound)

void UIRound::DeclareFields(engine::FieldSet<UIRound>& fields) {
    fields.Add("_valueText", &UIRound::_valueText).Required();
}

void UIRound::Set(int round, int totalRound) {
    _valueText->SetText(std::to_string(round) + " / " + std::to_string(totalRound));
}

} // namespace game
