#pragma once

#include "engine/core/Event.h"
#include "game/Player/IUnitMetaCardProvider.h"
#include "game/Player/PassiveLevel.h"

#include <vector>

namespace game {

class UnitData;

// A unit card as the battle and the interface read it: the unit, its level and the stats that
// level gives.
class IUnitMetaCard : public IUnitMetaCardProvider {
public:
    virtual UnitData* Data() = 0;
    virtual int Level() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsUpgradable() const = 0;
    virtual int Health() = 0;
    virtual int AttackPower() = 0;
    virtual const std::vector<PassiveLevel>& PassiveLevels() = 0;
    virtual int CombatPower() = 0;
    // The card answers for itself.
    IUnitMetaCard* MetaCard() override { return this; }
    // Raised when the level changes.
    virtual engine::Event<>& Changed() = 0;
};

} // namespace game
