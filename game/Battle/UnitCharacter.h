#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Pooling/PoolableBehaviour.h"

#include <memory>

namespace engine {
class Transform;
}

namespace orvane {
class AudioSourcePlus;
}

namespace game {

class ActorFX;
class BattleCard;
class HitFX;
class HitValueFX;
class IUnitMetaCard;
class MetaCard;
class UIHealthBar;

// The figure of one unit on the battlefield: the pooled component on the root of each unit
// model template (one template per unit and faction, named after the unit, alone or followed by
// "_" and more). Unit definitions spawn figures from the pool and their users return them.
// An enemy figure shows its health bar; when it dies it drops coins and leaves the enemy board.
class UnitCharacter : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UnitCharacter, orvane::PoolableBehaviour)
public:
    // A hit's modifier above this shows a strong number, below WeakModifier a weak one.
    static constexpr float StrongModifier = 1.1f;
    static constexpr float WeakModifier = 0.9f;

    UnitCharacter();
    ~UnitCharacter() override;
    static void DeclareFields(engine::FieldSet<UnitCharacter>& fields);

    // Built on first read from the unit definition named by the object's name up to its first
    // "_": a level-1 card. DataNotFoundException when no definition has that id.
    IUnitMetaCard* MetaCard();
    void SetMetaCard(IUnitMetaCard* metaCard) { _metaCard = metaCard; }
    ActorFX* GetActorFX() const { return _actorFX.Get(); }
    UIHealthBar* HealthBar() const { return _uiHealthBar.Get(); }
    HitFX* HitFXOriginal() const { return _hitFXOriginal.Get(); }
    HitValueFX* GetHitValueFX() const { return _hitValueFX.Get(); }
    int Health() const { return _health; }
    // Clamped to 0..MaxHealth; an enemy's bar shows it.
    void SetHealth(int value);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value; }
    // The card's health times the scale factor, rounded half to even.
    int MaxHealth();
    bool IsEnemy() const { return _isEnemy; }

    void InitializeEnemy(float scaleFactor);
    // The bar's glow while `battleCard` is dragged: Weak when the card beats this unit, Strong
    // when this unit beats it; none without a card or for a Magic card.
    void ShowDamageModifier(BattleCard* battleCard);
    // Health down by `value` with the hit's feedback; a killed enemy drops 10 to 20 coins and
    // leaves the enemy board.
    void ApplyDamage(int value, float damageModifier);
    // The attack sound, at once or after `delay` seconds.
    void PlayAttackSFX(float delay);
    void PlayHitFX(engine::Transform* target);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlayAttackSFXLater(float delay);

    engine::Ref<ActorFX> _actorFX;
    engine::Ref<UIHealthBar> _uiHealthBar;
    engine::Ref<HitFX> _hitFXOriginal;
    engine::Ref<HitValueFX> _hitValueFX;
    engine::Ref<orvane::AudioSourcePlus> _audioSourcePlus;
    IUnitMetaCard* _metaCard = nullptr;
    std::unique_ptr<game::MetaCard> _ownMetaCard;
    int _health = 0;
    bool _isEnemy = false;
    float _scaleFactor = 1.f;
};

// Lowers a cavalry model's rider (its second child) by 0.1 once, then removes itself.
class CavalryModelYFix : public engine::Behaviour {
    ENGINE_OBJECT(CavalryModelYFix, engine::Behaviour)
public:
    static constexpr float Drop = 0.1f;
    CavalryModelYFix() = default;

protected:
    void Awake() override;
};

} // namespace game
