/*
 * Computes a hit's value from a fixed base plus a share of the source's attack power, and can
 * freeze that result into a copy.
 */
#include "game/Battle/HitInfo.h"

#include "engine/math/Mathf.h"
#include "game/Battle/BattleActor.h"
#include "game/Battle/StatusEffect.h"
#include "game/FX/HitFX.h"

namespace game {

void HitInfo::DeclareFields(engine::FieldSet<HitInfo>& fields) {
    fields.Add("AttackPowerRatio", &HitInfo::AttackPowerRatio)
        .Add("BaseValue", &HitInfo::BaseValue)
        .Add("IsRegen", &HitInfo::IsRegen)
        .Add("AddedEffectStack", &HitInfo::AddedEffectStack)
        .Add("HitFXOriginal", &HitInfo::HitFXOriginal);
}

int HitInfo::GetValue(const BattleActor* source) const {
    if (!source) return BaseValue;
    // Base 10 and ratio 0.5 with attack power 30 give 25.
    return BaseValue + engine::Mathf::RoundToInt(AttackPowerRatio * float(source->ActualAttackPower()));
}

HitInfo HitInfo::Flatten(const BattleActor* source) const {
    HitInfo flat = *this;
    flat.BaseValue = GetValue(source);
    // With the ratio at 0, GetValue returns the frozen value for any source, even after the
    // original source's power changes.
    flat.AttackPowerRatio = 0.f;
    return flat;
}

} // namespace game
