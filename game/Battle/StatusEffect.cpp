/*
 * Forwards apply, cancel and update calls to the effect's behaviours in list order. The target and
 * stack numbers arrive as arguments and are not stored here, so these calls leave the effect's own
 * fields untouched.
 */
#include "game/Battle/StatusEffect.h"

#include "game/FX/HitFX.h"

namespace game {

ENGINE_REGISTER_TYPE(StatusEffect)

void StatusEffect::DeclareFields(engine::FieldSet<StatusEffect>& fields) {
    fields.Add("_maxStack", &StatusEffect::_maxStack)
        .Add("_duration", &StatusEffect::_duration)
        .Add("_hitFXOriginal", &StatusEffect::_hitFXOriginal);
}

HitFX* StatusEffect::HitFXOriginal() const {
    return _hitFXOriginal.Get();
}

void StatusEffect::SetHitFXOriginal(HitFX* original) {
    _hitFXOriginal = original;
}

void StatusEffect::Apply(BattleActor* target, int deltaStack, BattleActor* source,
                         std::optional<engine::Vector3> hitPosition) {
    // With no behaviours the call does nothing.
    for (const auto& behaviour : _behaviours)
        behaviour->OnApply(target, deltaStack, source, hitPosition);
}

// The delta is handed on as given, with no sign change or check against the maximum stack.
void StatusEffect::Cancel(BattleActor* target, int deltaStack) {
    for (const auto& behaviour : _behaviours)
        behaviour->OnCancel(target, deltaStack);
}

void StatusEffect::OnUpdate(BattleActor* target, int stack) {
    for (const auto& behaviour : _behaviours)
        behaviour->OnUpdate(target, stack);
}

} // namespace game
