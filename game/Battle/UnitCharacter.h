#pragma once

#include "orvane/Pooling/PoolableBehaviour.h"

#include <memory>

namespace game {

class IUnitMetaCard;
class MetaCard;

// The figure of one unit on the battlefield: the pooled component on the root of each unit
// model template (one template per unit and faction, named after the unit, alone or followed by
// "_" and more). Unit definitions spawn figures from the pool and their users return them.
// An enemy figure keeps its health; when it dies it drops coins and leaves the enemy board.
class UnitCharacter : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UnitCharacter, orvane::PoolableBehaviour)
public:
    UnitCharacter();
    ~UnitCharacter() override;

    // Built on first read from the unit definition named by the object's name up to its first
    // "_": a level-1 card. DataNotFoundException when no definition has that id.
    IUnitMetaCard* MetaCard();
    void SetMetaCard(IUnitMetaCard* metaCard) { _metaCard = metaCard; }
    int Health() const { return _health; }
    // Clamped to 0..MaxHealth.
    void SetHealth(int value);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value; }
    // The card's health times the scale factor, rounded half to even.
    int MaxHealth();
    bool IsEnemy() const { return _isEnemy; }

    void InitializeEnemy(float scaleFactor);
    // Health down by `value`; a killed enemy drops 10 to 20 coins and leaves the enemy board.
    void ApplyDamage(int value, float damageModifier);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IUnitMetaCard* _metaCard = nullptr;
    std::unique_ptr<game::MetaCard> _ownMetaCard;
    int _health = 0;
    bool _isEnemy = false;
    float _scaleFactor = 1.f;
};

} // namespace game
