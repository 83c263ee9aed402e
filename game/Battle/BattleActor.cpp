/*
 * Turns hits into health changes, status effects and visuals for one combat unit, and keeps its
 * health bar and navigator in step with its state. A hit's value is scaled through a buffer shared
 * by all actors, moves the health within its limits, then adds the hit's effects and spawns its
 * visuals. Each effect carried is a pooled record owned by an ordered list, with a table of raw
 * pointers to the same records for lookup, so the two must change together. Disabling the unit
 * during play cancels its effects and hands the records back.
 */
#include "game/Battle/BattleActor.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Battle/ActorFX.h"
#include "game/FX/HitFX.h"
#include "game/Game.h"
#include "game/UI/UIHealthBar.h"
#include "orvane/FX/PoolableParticleFX.h"
#include "orvane/Navigation/Navigator.h"
#include "orvane/Pooling/SimplePool.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(BattleActor)

namespace {

constexpr int PreloadedStatusEffectStacks = 64;

} // namespace

orvane::SimplePool<BattleActor::StatusEffectStack>& BattleActor::StatusEffectPool() {
    static orvane::SimplePool<StatusEffectStack> pool(PreloadedStatusEffectStacks);
    return pool;
}

HitModifier& BattleActor::HitModifierBuffer() {
    static HitModifier buffer;
    return buffer;
}

BattleActor::~BattleActor() {
    // Records are blanked before their return, so the next actor to draw one inherits no start
    // times or references. Unlike ClearEffects, this does not call Cancel on the effects.
    for (auto& stack : _statusEffects) {
        *stack = StatusEffectStack{};
        StatusEffectPool().Release(std::move(stack));
    }
}

void BattleActor::DeclareFields(engine::FieldSet<BattleActor>& fields) {
    fields.Add("MaxHealth", &BattleActor::MaxHealth)
        .Add("AttackPower", &BattleActor::AttackPower)
        .Add("Team", &BattleActor::Team)
        .Add("_uiHealthBar", &BattleActor::_uiHealthBar)
        .Add("_actorFX", &BattleActor::_actorFX)
        .Add("_deathFXOriginal", &BattleActor::_deathFXOriginal);
}

void BattleActor::Awake() {
    if (_uiHealthBar) _uiHealthBar->SetEnabled(false);
}

void BattleActor::OnEnable() {
    if (_uiHealthBar) _uiHealthBar->SetEnabled(true);
    if (orvane::Navigator* navigator = Navigator()) navigator->SetEnabled(true);
}

void BattleActor::OnDisable() {
    if (!Game::IsPlaying()) return;
    if (_uiHealthBar) _uiHealthBar->SetEnabled(false);
    if (orvane::Navigator* navigator = Navigator()) {
        navigator->SetCarve(false);
        navigator->Stop();
    }
    ClearEffects();
}

void BattleActor::SetActorFX(game::ActorFX* actorFX) {
    _actorFX = actorFX;
}

orvane::Navigator* BattleActor::Navigator() {
    return _navigator.Get(sceneObject());
}

int BattleActor::ActualMaxHealth() const {
    // With MaxHealth 200, a multiplier of 1.5 gives 300 and a multiplier of 0 gives 1. The floor
    // of 1 also keeps the division in SetHealth valid.
    return std::max(engine::Mathf::RoundToInt(_maxHealthMult * float(MaxHealth)), 1);
}

int BattleActor::ActualAttackPower() const {
    return std::max(engine::Mathf::RoundToInt(_attackPowerMult * float(AttackPower)), 1);
}

void BattleActor::SetHealth(int value) {
    // The maximum is read afresh on each call, so a changed multiplier reaches the health and the
    // bar at the next SetHealth.
    const int maxHealth = ActualMaxHealth();
    _health = std::clamp(value, 0, maxHealth);
    if (_uiHealthBar) _uiHealthBar->SetFill(float(_health) / float(maxHealth));
}

void BattleActor::SetStunModifier(int value) {
    SetModifier(_stunModifier, value);
}

void BattleActor::SetRootModifier(int value) {
    SetModifier(_rootModifier, value);
}

void BattleActor::SetModifier(int& modifier, int value) {
    if (value == modifier) return;
    // True for the step from 0 to 1: going from 1 to 2 does not stop the navigator again, but a
    // new 1 after a return to 0 does.
    const bool first = modifier == 0 && value == 1;
    modifier = value;
    if (first)
        if (orvane::Navigator* navigator = Navigator()) navigator->Stop();
}

int BattleActor::GetHitValue(const HitInfo& hitInfo, const BattleActor* source) {
    HitModifier& modifier = HitModifierBuffer();
    // Drops what the previous hit left. The buffer keeps its contents after this method returns,
    // and ApplyHit reads its extra hit effects later.
    modifier.Reset();
    // A negative multiplier counts as 0, so it cannot turn damage into healing. A multiplier of
    // 1.5 on a value of 30 gives 45.
    return engine::Mathf::RoundToInt(std::max(modifier.ValueMultiplier, 0.f) *
                                     float(hitInfo.GetValue(source)));
}

HitResult BattleActor::ApplyHit(const HitInfo& hitInfo, BattleActor* source,
                                std::optional<engine::Vector3> hitPosition) {
    if (!IsActiveAndEnabled()) return HitResult{};
    // Fixed before the hit's own effects are added, so those cannot change the damage of the hit
    // that brings them.
    const int value = GetHitValue(hitInfo, source);
    // Summed in 64 bits and clamped before narrowing, because a huge value would overflow an int.
    // Health 30 hit for 50 gives -20, which becomes 0.
    const long long health =
        hitInfo.IsRegen ? static_cast<long long>(_health) + value : static_cast<long long>(_health) - value;
    SetHealth(int(std::clamp<long long>(health, 0, ActualMaxHealth())));
    for (const auto& effect : hitInfo.AddedEffectStack)
        if (effect) AddEffectStack(effect.Get(), 1, source, hitPosition);
    if (!hitInfo.NoValue() && _actorFX) _actorFX->PlayHit(false);
    // A copy: a spawned effect's own hooks may reach the buffer again.
    const std::vector<engine::Ref<HitFX>> extraEffects = HitModifierBuffer().HitFXOriginals;
    for (const auto& original : extraEffects)
        HitFX::Spawn(original.Get(), transform(), hitPosition);
    HitFX::Spawn(hitInfo.HitFXOriginal.Get(), transform(), hitPosition);
    // Reports the full computed value, not the health lost: 50 on a target with 30 health still
    // returns 50.
    return HitResult{value, hitInfo.IsRegen};
}

void BattleActor::AddEffectStack(StatusEffect* statusEffect, int deltaStack, BattleActor* source,
                                 std::optional<engine::Vector3> hitPosition) {
    if (!statusEffect) return;
    StatusEffectStack* stack = nullptr;
    if (auto it = _statusEffectTable.find(statusEffect); it != _statusEffectTable.end()) {
        stack = it->second;
    } else {
        auto record = StatusEffectPool().Get();
        record->Data = statusEffect;
        record->HitFX = HitFX::Spawn(statusEffect->HitFXOriginal(), transform(), hitPosition);
        // The raw pointer stays valid when the list grows, since moving a unique_ptr does not move
        // the record it owns.
        stack = record.get();
        _statusEffectTable.emplace(statusEffect, stack);
        _statusEffects.push_back(std::move(record));
    }
    for (int i = 0; i < deltaStack; ++i)
        stack->StartTimes.push_back(engine::Time::GameTime());
    const int n = stack->UnclampedStackCount();
    const int maxStack = statusEffect->MaxStack();
    // The queue keeps the units above the maximum too, so the excess comes off here. With a
    // maximum of 5, 4 carried and 3 added, n is 7 and 3 + 5 - 7 = 1 unit is applied. A maximum of
    // 0 or less means no cap.
    const int applied = maxStack > 0 && maxStack < n ? deltaStack + maxStack - n : deltaStack;
    if (applied > 0) statusEffect->Apply(this, applied, source, hitPosition);
}

int BattleActor::ClampedCount(const StatusEffectStack& stack) {
    const int count = stack.UnclampedStackCount();
    const int maxStack = stack.Data ? stack.Data->MaxStack() : 0;
    return maxStack > 0 && maxStack < count ? maxStack : count;
}

void BattleActor::ClearEffects() {
    for (std::size_t i = _statusEffects.size(); i-- > 0;) {
        StatusEffectStack& stack = *_statusEffects[i];
        // Takes back the capped count, not the queued one: 7 units queued under a maximum of 5
        // cancel as -5.
        if (stack.Data) stack.Data->Cancel(this, -ClampedCount(stack));
        stack.StartTimes.clear();
        if (stack.HitFX) stack.HitFX->StopEmitting();
        stack.HitFX = nullptr;
    }
    // A second pass, so that the records and the table's pointers stay valid while any Cancel is
    // still running and may ask for stack counts.
    for (auto& stack : _statusEffects) {
        *stack = StatusEffectStack{};
        StatusEffectPool().Release(std::move(stack));
    }
    // The list now holds emptied pointers and the table points at records the actor no longer
    // owns, so both are cleared.
    _statusEffects.clear();
    _statusEffectTable.clear();
}

int BattleActor::GetEffectStackCount(StatusEffect* statusEffect) const {
    auto it = _statusEffectTable.find(statusEffect);
    return it == _statusEffectTable.end() ? 0 : ClampedCount(*it->second);
}

} // namespace game
