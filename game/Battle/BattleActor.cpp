#include "game/Battle/BattleActor.h"

#include "engine/core/Time.h"
#include "game/Battle/StatusEffect.h"
#include "game/FX/HitFX.h"
#include "orvane/Pooling/SimplePool.h"

namespace game {

ENGINE_REGISTER_TYPE(BattleActor)

namespace {

constexpr int PreloadedStatusEffectStacks = 64;

} // namespace

orvane::SimplePool<BattleActor::StatusEffectStack>& BattleActor::StatusEffectPool() {
    static orvane::SimplePool<StatusEffectStack> pool(PreloadedStatusEffectStacks);
    return pool;
}

BattleActor::~BattleActor() {
    for (auto& stack : _statusEffects) {
        *stack = StatusEffectStack{};
        StatusEffectPool().Release(std::move(stack));
    }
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
        stack = record.get();
        _statusEffectTable.emplace(statusEffect, stack);
        _statusEffects.push_back(std::move(record));
    }
    for (int i = 0; i < deltaStack; ++i)
        stack->StartTimes.push_back(engine::Time::GameTime());
    const int n = stack->UnclampedStackCount();
    const int maxStack = statusEffect->MaxStack();
    const int applied = maxStack > 0 && maxStack < n ? deltaStack + maxStack - n : deltaStack;
    if (applied > 0) statusEffect->Apply(this, applied, source, hitPosition);
}

int BattleActor::GetEffectStackCount(StatusEffect* statusEffect) const {
    auto it = _statusEffectTable.find(statusEffect);
    if (it == _statusEffectTable.end()) return 0;
    const int count = it->second->UnclampedStackCount();
    const int maxStack = statusEffect->MaxStack();
    return maxStack > 0 && maxStack < count ? maxStack : count;
}

} // namespace game
