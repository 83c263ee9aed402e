#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Battle/HitInfo.h"
#include "game/Battle/HitModifier.h"
#include "game/Battle/HitResult.h"
#include "game/Battle/StatusEffect.h"
#include "orvane/Utils/CachedComponent.h"

#include <any>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {
class Navigator;
class PoolableParticleFX;
template <class T>
class SimplePool;
} // namespace orvane

namespace game {

class ActorFX;
class HitFX;
class UIHealthBar;

// A unit of the general combat layer: it moves on the navigation mesh through its navigator,
// takes hits computed from attack power, and carries stacking status effects. The card battle
// places none; it is there for templates that do.
class BattleActor : public engine::Behaviour {
    ENGINE_OBJECT(BattleActor, engine::Behaviour)
public:
    enum class TeamType : int { Player = 0, Rival = 1 };

    // One effect carried: the game time at which each of its stack units was added.
    struct StatusEffectStack {
        engine::Ref<StatusEffect> Data;
        engine::Ref<game::HitFX> HitFX;
        std::deque<float> StartTimes;

        int UnclampedStackCount() const { return int(StartTimes.size()); }
    };

    // Stack records are shared by every actor.
    static orvane::SimplePool<StatusEffectStack>& StatusEffectPool();
    // The one buffer every actor's hits go through; effect behaviours may change it while a hit
    // is applied.
    static game::HitModifier& HitModifierBuffer();

    BattleActor() = default;
    ~BattleActor() override;
    static void DeclareFields(engine::FieldSet<BattleActor>& fields);

    int MaxHealth = 200;
    int AttackPower = 50;
    TeamType Team = TeamType::Player;

    float MaxHealthMult() const { return _maxHealthMult; }
    void SetMaxHealthMult(float value) { _maxHealthMult = value; }
    float AttackPowerMult() const { return _attackPowerMult; }
    void SetAttackPowerMult(float value) { _attackPowerMult = value; }
    float EnergyRegenMult() const { return _energyRegenMult; }
    void SetEnergyRegenMult(float value) { _energyRegenMult = value; }

    int Health() const { return _health; }
    // Clamped to 0..ActualMaxHealth; the health bar follows.
    void SetHealth(int value);
    // Never below 1.
    int ActualMaxHealth() const;
    int ActualAttackPower() const;
    game::UIHealthBar* UIHealthBar() const { return _uiHealthBar.Get(); }
    game::ActorFX* ActorFX() const { return _actorFX.Get(); }
    void SetActorFX(game::ActorFX* actorFX);
    orvane::Navigator* Navigator();

    bool IsStunned() const { return _stunModifier > 0; }
    bool IsRooted() const { return _rootModifier > 0; }
    int StunModifier() const { return _stunModifier; }
    // The first stun (or root) stops the navigator.
    void SetStunModifier(int value);
    int RootModifier() const { return _rootModifier; }
    void SetRootModifier(int value);

    // The hit's value from `source`, through the shared modifier buffer (reset first).
    int GetHitValue(const HitInfo& hitInfo, const BattleActor* source);
    // Hurts (or heals), adds the hit's effects, plays the hit and spawns its hit effects. A
    // disabled actor ignores the hit: (0, false).
    HitResult ApplyHit(const HitInfo& hitInfo, BattleActor* source,
                       std::optional<engine::Vector3> hitPosition);
    // Queues `deltaStack` units of the effect (none for 0 or less) and applies the part of them
    // that stays within its maximum to its behaviours. An effect new to the actor shows its hit
    // effect for as long as it is carried.
    void AddEffectStack(StatusEffect* statusEffect, int deltaStack, BattleActor* source,
                        std::optional<engine::Vector3> hitPosition);
    // Cancels every effect carried (the last added first) and returns their records to the pool.
    void ClearEffects();
    // The units carried, capped at the effect's maximum; 0 for an effect not carried.
    int GetEffectStackCount(StatusEffect* statusEffect) const;
    // This actor's state object of `behaviour`, made on first use. InvalidCastException when it
    // was first asked for as another type.
    template <class T>
    T& GetEffectBehaviourState(const StatusEffect::Behaviour* behaviour) {
        auto [it, inserted] = _behaviourStates.try_emplace(behaviour);
        if (inserted) it->second = std::make_shared<T>();
        auto* state = std::any_cast<std::shared_ptr<T>>(&it->second);
        if (!state) throw engine::InvalidCastException("The behaviour state is of another type.");
        return **state;
    }

    // The stacks carried, in the order they were first added.
    std::size_t StatusEffectCount() const { return _statusEffects.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The units that count: the queue, capped at the effect's maximum when it has one.
    static int ClampedCount(const StatusEffectStack& stack);
    // A stun or root counter; its first unit stops the navigator.
    void SetModifier(int& modifier, int value);

    engine::Ref<game::UIHealthBar> _uiHealthBar;
    engine::Ref<game::ActorFX> _actorFX;
    engine::Ref<orvane::PoolableParticleFX> _deathFXOriginal;
    float _maxHealthMult = 1.f;
    float _attackPowerMult = 1.f;
    float _energyRegenMult = 1.f;
    int _health = 0;
    int _stunModifier = 0;
    int _rootModifier = 0;
    orvane::CachedComponent<orvane::Navigator> _navigator;
    std::vector<std::unique_ptr<StatusEffectStack>> _statusEffects;
    std::unordered_map<StatusEffect*, StatusEffectStack*> _statusEffectTable;
    std::unordered_map<const StatusEffect::Behaviour*, std::any> _behaviourStates;
};

} // namespace game

template <>
struct engine::EnumNames<game::BattleActor::TeamType> {
    using T = game::BattleActor::TeamType;
    static constexpr std::array<std::pair<T, std::string_view>, 2> values{{
        {T::Player, "Player"},
        {T::Rival, "Rival"},
    }};
};
