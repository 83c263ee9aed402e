#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/IDataTableRow.h"
#include "game/Player/IUnitMetaCard.h"

#include <string>
#include <vector>

namespace game {

// The player's owned card of one unit: the unit by id and its level (0 locked, else 1 to 50).
// The level gives the unit's health, attack power and passive levels, computed on first use and
// again at every level change, and a combat-power rating.
class MetaCard : public IDataTableRow<UnitData>, public IUnitMetaCard {
public:
    static constexpr int MaxLevel = 50;
    static constexpr float UpgradeScaleCoefficient = 1.21f;

    MetaCard() = default;
    explicit MetaCard(UnitData* data) : _data(data) {}
    // A card as a record holds it: the level as given, unclamped.
    MetaCard(UnitData* data, int level) : _data(data), _level(level) {}
    MetaCard(const MetaCard&) = delete;
    MetaCard& operator=(const MetaCard&) = delete;
    static void DeclareFields(engine::FieldSet<MetaCard>& fields);

    // None when the unit's id is empty or not registered.
    UnitData* Data() override { return _data.Data(); }
    void SetData(UnitData* data);
    const std::string& DataId() const { return _data.Id(); }

    int Level() const override { return _level; }
    // A positive value is clamped to [1, 50], anything else stored as 0 (locked); a new level
    // refreshes the stats and raises Changed.
    void SetLevel(int value);
    bool IsUnlocked() const override { return _level > 0; }
    bool IsUpgradable() const override { return _level >= 1 && _level < MaxLevel; }

    // A locked card has the stats of level 1. A card whose unit does not resolve keeps 0.
    int Health() override;
    int AttackPower() override;
    const std::vector<PassiveLevel>& PassiveLevels() override;
    // 0 when the unit does not resolve.
    int CombatPower() override;
    engine::Event<>& Changed() override { return _changed; }

    void TryInitialize();
    void RefreshStats();

    // The rating of a unit at a level: by rarity (1, 1.1, 1.25, 1.5) times
    // (level + the reached levels of 3, 6, 9, 12, 15 - 1) x 105 + 95. A level below 1 is rated as
    // level 1. ArgumentOutOfRangeException for a rarity outside the list.
    static int GetCombatPower(const UnitData& data, int level);

    // The row's text form in notices: the unit's id.
    const std::string& ToString() const { return _data.Id(); }

private:
    void AddPassiveLevel(PassiveEffect* passive);

    DataIdReference<UnitData> _data;
    int _level = 1;
    std::vector<PassiveLevel> _passivesLevels;
    bool _isInitialized = false;
    int _health = 0;
    int _attackPower = 0;
    engine::Event<> _changed;
};

} // namespace game
