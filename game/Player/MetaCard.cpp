/*
 * Derives a card's health, attack power and passives from its unit and level, and rates it. The
 * getters go through TryInitialize, which runs RefreshStats while the cached stats are stale.
 * SetData marks them stale, whereas SetLevel refreshes them at once and then tells its
 * subscribers. CombatPower stands apart from that cache and is worked out anew from rarity and
 * level at each call.
 */
#include "game/Player/MetaCard.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"
#include "game/Battle/PassiveEffect.h"
#include "orvane/Extenders/SingleExtender.h"

#include <algorithm>

namespace game {

namespace {

// The upgrade levels at which a card's rating gains a step, whatever its unit's bonus list.
constexpr int CombatPowerBonusLevels[] = {3, 6, 9, 12, 15};

} // namespace

// The stats are not declared here because they can be rebuilt from the unit and the level.
void MetaCard::DeclareFields(engine::FieldSet<MetaCard>& fields) {
    fields.Add("_data", &MetaCard::_data).Add("_level", &MetaCard::_level);
}

// The level is kept and Changed is not raised; the next read of a stat computes it for the new
// unit.
void MetaCard::SetData(UnitData* data) {
    _data = DataIdReference<UnitData>(data);
    _isInitialized = false;
}

// The lower bound for a positive value is the unit's start level: with a start level of 5, 3
// becomes 5 and 60 becomes 50, while 0 or -2 locks the card. An unresolved unit counts as starting
// at 1. The clamped value is what gets compared, so a request that ends at the current level
// raises nothing.
void MetaCard::SetLevel(int value) {
    const UnitData* data = _data.Data();
    const int startLevel = data ? data->StartLevel() : 1;
    const int level = value > 0 ? std::clamp(value, startLevel, MaxLevel) : 0;
    if (level == _level) return;
    _level = level;
    // Must come before the event, so that subscribers reading the card see the stats of the new
    // level.
    RefreshStats();
    _changed.Invoke();
}

int MetaCard::Health() {
    TryInitialize();
    return _health;
}

int MetaCard::AttackPower() {
    TryInitialize();
    return _attackPower;
}

const std::vector<PassiveLevel>& MetaCard::PassiveLevels() {
    TryInitialize();
    return _passivesLevels;
}

int MetaCard::CombatPower() {
    const UnitData* data = _data.Data();
    return data ? GetCombatPower(*data, _level) : 0;
}

void MetaCard::TryInitialize() {
    if (!_isInitialized) RefreshStats();
}

// Repeats add levels: a passive the unit starts with that its bonuses grant twice ends as one
// entry of level 3. Null entries are skipped.
void MetaCard::AddPassiveLevel(PassiveEffect* passive) {
    if (!passive) return;
    auto it = std::find_if(_passivesLevels.begin(), _passivesLevels.end(),
                           [&](const PassiveLevel& entry) { return entry.PassiveEffect == passive; });
    if (it == _passivesLevels.end())
        _passivesLevels.push_back({passive, 1});
    else
        ++it->Level;
}

void MetaCard::RefreshStats() {
    UnitData* data = _data.Data();
    // The card stays uninitialized here, so a later read tries again once the unit resolves.
    if (!data) return;
    // Without the clear, a second refresh would count the same passives again.
    _passivesLevels.clear();
    for (const auto& passive : data->PassiveEffects())
        AddPassiveLevel(passive.Get());
    const int level = std::max(_level, 1);
    const CardUpgradeBonus::Modifiers& modifiers = data->GetUpgradeBonusModifiers(level);
    for (PassiveEffect* passive : modifiers.PassiveEffects)
        AddPassiveLevel(passive);
    // Growth is compound from level 1, where the scale is 1. At level 3 it is 1.21 x 1.21 =
    // 1.4641, so a base health of 100 with a bonus of 0.15 gives 168.
    const float scale = engine::Mathf::Pow(UpgradeScaleCoefficient, float(level - 1));
    _health = orvane::SingleExtender::RoundToIntSaturated(scale * float(data->BaseHealth()) *
                                                          (1.f + modifiers.HealthMultBonus));
    _attackPower = orvane::SingleExtender::RoundToIntSaturated(scale * float(data->BaseAttackPower()) *
                                                               (1.f + modifiers.AttackPowerMultBonus));
    _isInitialized = true;
}

// The rarity factor multiplies the whole sum. A Rare unit at level 6 has reached two bonus levels,
// 3 and 6, so (6 + 2 - 1) x 105 + 95 = 830, times 1.1 = 913.
int MetaCard::GetCombatPower(const UnitData& data, int level) {
    float factor = 1.f;
    switch (data.Rarity()) {
    case UnitData::RarityType::Common:
        factor = 1.f;
        break;
    case UnitData::RarityType::Rare:
        factor = 1.1f;
        break;
    case UnitData::RarityType::Epic:
        factor = 1.25f;
        break;
    case UnitData::RarityType::Legendary:
        factor = 1.5f;
        break;
    default:
        throw engine::ArgumentOutOfRangeException("Rarity");
    }
    level = std::max(level, 1);
    int reached = 0;
    for (int bonusLevel : CombatPowerBonusLevels)
        if (level >= bonusLevel) ++reached;
    // In 64 bits: a saved level far beyond the game's saturates rather than wraps.
    const long long steps = (static_cast<long long>(level) + reached - 1) * 105 + 95;
    return orvane::SingleExtender::RoundToIntSaturated(factor * float(steps));
}

} // namespace game
