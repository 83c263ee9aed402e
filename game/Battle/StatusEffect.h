#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class BattleActor;
class HitFX;

// A stacking effect a battle actor can carry (a bleed, a shield...): how many stacks count at
// most, how long one lasts, the hit effect shown while it is carried, and the behaviours that
// act when stacks are added.
class StatusEffect : public engine::Asset {
    ENGINE_OBJECT(StatusEffect, engine::Asset)
public:
    // What a status effect does to its carrier. No behaviour kind is part of the game's content.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual void OnApply(BattleActor* target, int deltaStack, BattleActor* source,
                             std::optional<engine::Vector3> hitPosition) {
            (void)target, (void)deltaStack, (void)source, (void)hitPosition;
        }
        virtual void OnCancel(BattleActor* target, int deltaStack) { (void)target, (void)deltaStack; }
        virtual void OnUpdate(BattleActor* target, int stack) { (void)target, (void)stack; }
    };

    StatusEffect() = default;
    static void DeclareFields(engine::FieldSet<StatusEffect>& fields);

    // 0 or less: no limit.
    int MaxStack() const { return _maxStack; }
    void SetMaxStack(int maxStack) { _maxStack = maxStack; }
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    HitFX* HitFXOriginal() const;
    void SetHitFXOriginal(HitFX* original);

    // Every behaviour's OnApply, in order.
    void Apply(BattleActor* target, int deltaStack, BattleActor* source,
               std::optional<engine::Vector3> hitPosition);
    // Every behaviour's OnCancel, in order; `deltaStack` is negative.
    void Cancel(BattleActor* target, int deltaStack);
    // Every behaviour's OnUpdate, in order. The behaviours' owner decides when time passes.
    void OnUpdate(BattleActor* target, int stack);
    void AddBehaviour(std::unique_ptr<Behaviour> behaviour) { _behaviours.push_back(std::move(behaviour)); }

private:
    int _maxStack = -1;
    float _duration = 3.f;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    engine::Ref<HitFX> _hitFXOriginal;
};

} // namespace game
