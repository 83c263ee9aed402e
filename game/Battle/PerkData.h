#pragma once

#include "engine/core/Codec.h"
#include "engine/core/PolymorphicCodec.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Battle/IPerk.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/ScriptableData.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class BattleCard;

// A perk asset: its id ("PERK." + asset name, or the override id whole) and the one behaviour
// that turns it into the perk instances the shop draws from.
class PerkData : public ScriptableData {
    ENGINE_OBJECT(PerkData, ScriptableData)
public:
    static constexpr const char* BonusHexColor = "#FFFF00";

    // The base of a perk's behaviour; by default the behaviour is its perk's only instance.
    class Behaviour : public IPerk {
    public:
        Behaviour() = default;
        // An instance made from the asset's behaviour: its text, not its rolls.
        Behaviour(const Behaviour& other) : IPerk(other), _description(other._description) {}
        Behaviour& operator=(const Behaviour&) = delete;
        static void DeclareFields(engine::FieldSet<Behaviour>& fields);

        bool CanStack() const override { return true; }
        RarityType Rarity() const override { return _rarity; }
        void SetRarity(RarityType value) { _rarity = value; }
        float GetDrawWeight() const override { return 1.f; }
        // Rolls the rarity: Uncommon below 0.4, Rare below 0.7, else Epic.
        void OnDrawn() override;
        engine::Sprite* GetPictureForeground() const override { return nullptr; }
        engine::Sprite* GetPictureBackground() const override { return nullptr; }
        std::string GetPictureLabel() const override { return {}; }
        // The kind's name for an empty text; else the text formatted, "#BONUS" as the colour.
        std::string GetDescription() const final;
        virtual std::vector<IPerk*> GetPerkInstances() { return {this}; }
        // "UpgradeCards", "Heal"...
        virtual std::string_view KindName() const = 0;

        const std::string& Description() const { return _description; }
        void SetDescription(std::string value) { _description = std::move(value); }

    protected:
        virtual std::string FormatDescription(const std::string& description) const { return description; }

    private:
        std::string _description;
        RarityType _rarity = RarityType::Uncommon;
    };

    // Raises the power of some deck cards, of any unit (index -1) or of one equipped slot's.
    class UpgradeCards;
    // Gives some neutral deck cards a faction, rolled when drawn.
    class ChangeFactionCards;
    class IncreaseMultiplier;
    class Heal;
    class Shield;

    PerkData() = default;
    ~PerkData() override;
    static void DeclareFields(engine::FieldSet<PerkData>& fields);

    static std::string GetIdFromName(const std::string& name) { return "PERK." + name; }

    // None, with an error naming the asset, for a perk without a behaviour.
    std::vector<IPerk*> GetPerkInstances();
    float GetDrawWeight() const { return _behaviour ? _behaviour->GetDrawWeight() : 0.f; }

    Behaviour* GetBehaviour() const { return _behaviour.get(); }
    void SetBehaviour(std::unique_ptr<Behaviour> behaviour) { _behaviour = std::move(behaviour); }

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override { return GetIdFromName(name); }

private:
    std::unique_ptr<Behaviour> _behaviour;
};

// The card count (2, 3, 4), step (1, 2, 3) or rate (0.2, 0.4, 0.6) of a rarity;
// ArgumentOutOfRangeException ("Rarity") outside the three.
int PerkCardCount(IPerk::RarityType rarity);
int PerkStep(IPerk::RarityType rarity);
float PerkHealRate(IPerk::RarityType rarity);

// What the two card perks share: a unit slot (-1 for any unit), its instances, the eligible
// deck cards and the apply routine.
class PerkCardBehaviour : public PerkData::Behaviour {
public:
    PerkCardBehaviour() = default;
    PerkCardBehaviour(const PerkCardBehaviour& other);
    static void DeclareFields(engine::FieldSet<PerkCardBehaviour>& fields);

    // The behaviour itself (any unit) and one copy per equipped unit slot, made once.
    std::vector<IPerk*> GetPerkInstances() override;
    int Index() const { return _index; }
    // The equipped unit of the slot; none for index -1 or a slot without a unit.
    UnitData* SlotUnit() const;
    engine::Sprite* GetPictureForeground() const override;
    std::string GetPictureLabel() const override;
    bool TryApply() override;

protected:
    // The deck cards the perk may change, in deck order.
    virtual void FillEligible(std::vector<BattleCard*>& result) const = 0;
    virtual bool ChangeCard(BattleCard* card, bool isInstant) const = 0;
    virtual UnitData::FactionType PortraitFaction() const = 0;
    virtual std::unique_ptr<PerkCardBehaviour> MakeInstance() const = 0;
    // For a slot instance: whether the card is of the slot's unit (never with no unit there).
    bool OfSlot(BattleCard* card) const;
    std::string UnitsText() const;

    engine::Ref<engine::Sprite> _unknownUnitPortrait;
    int _index = -1;

private:
    std::vector<std::unique_ptr<PerkCardBehaviour>> _instances;
    bool _instancesMade = false;
};

class PerkData::UpgradeCards : public PerkCardBehaviour {
public:
    UpgradeCards() = default;
    UpgradeCards(const UpgradeCards& other)
        : PerkCardBehaviour(other), _pictureBackground(other._pictureBackground) {}
    static void DeclareFields(engine::FieldSet<UpgradeCards>& fields);

    static inline std::vector<BattleCard*> BattleCardBuffer;

    // 0.5 (any unit) or 0.25 (a slot) while a deck card at power 3 or less exists, else 0.
    float GetDrawWeight() const override;
    engine::Sprite* GetPictureBackground() const override { return _pictureBackground.Get(); }
    std::string_view KindName() const override { return "UpgradeCards"; }

protected:
    std::string FormatDescription(const std::string& description) const override;
    void FillEligible(std::vector<BattleCard*>& result) const override;
    bool ChangeCard(BattleCard* card, bool isInstant) const override;
    UnitData::FactionType PortraitFaction() const override { return UnitData::FactionType::Neutral; }
    std::unique_ptr<PerkCardBehaviour> MakeInstance() const override;

private:
    engine::Ref<engine::Sprite> _pictureBackground;
};

class PerkData::ChangeFactionCards : public PerkCardBehaviour {
public:
    ChangeFactionCards() = default;
    ChangeFactionCards(const ChangeFactionCards& other) : PerkCardBehaviour(other) {}
    static void DeclareFields(engine::FieldSet<ChangeFactionCards>& fields);

    static inline std::vector<BattleCard*> BattleCardBuffer;
    static inline std::vector<UnitData::FactionType> FactionBuffer;

    // 0.5 or 0.25 while a neutral deck card can take some faction, else 0.
    float GetDrawWeight() const override;
    // Also picks a faction among those some eligible card's unit has a portrait for; Neutral,
    // which applies to nothing, when there is none.
    void OnDrawn() override;
    UnitData::FactionType Faction() const { return _faction; }
    void SetFaction(UnitData::FactionType faction) { _faction = faction; }
    engine::Sprite* GetPictureBackground() const override;
    std::string_view KindName() const override { return "ChangeFactionCards"; }

protected:
    std::string FormatDescription(const std::string& description) const override;
    void FillEligible(std::vector<BattleCard*>& result) const override;
    bool ChangeCard(BattleCard* card, bool isInstant) const override;
    UnitData::FactionType PortraitFaction() const override { return _faction; }
    std::unique_ptr<PerkCardBehaviour> MakeInstance() const override;

private:
    void FillEligible(std::vector<BattleCard*>& result, UnitData::FactionType faction) const;

    UnitData::FactionType _faction = UnitData::FactionType::Neutral;
};

// A perk shown over a background picture of its own.
class PerkPictureBehaviour : public PerkData::Behaviour {
public:
    static void DeclareFields(engine::FieldSet<PerkPictureBehaviour>& fields);
    engine::Sprite* GetPictureBackground() const override { return _pictureBackground.Get(); }

private:
    engine::Ref<engine::Sprite> _pictureBackground;
};

class PerkData::IncreaseMultiplier : public PerkPictureBehaviour {
public:
    static void DeclareFields(engine::FieldSet<IncreaseMultiplier>& fields);
    // 1 while the board's base is below 2, 0.5 below 4, else 0.1.
    float GetDrawWeight() const override;
    std::string GetPictureLabel() const override;
    bool TryApply() override;
    std::string_view KindName() const override { return "IncreaseMultiplier"; }

protected:
    std::string FormatDescription(const std::string& description) const override;
};

class PerkData::Heal : public PerkPictureBehaviour {
public:
    static void DeclareFields(engine::FieldSet<Heal>& fields);
    // By the health ratio: 0 above 0.8, 1 above 0.6, 2 above 0.3, else 4.
    float GetDrawWeight() const override;
    std::string GetPictureLabel() const override;
    // False at full health.
    bool TryApply() override;
    std::string_view KindName() const override { return "Heal"; }

protected:
    std::string FormatDescription(const std::string& description) const override;
};

class PerkData::Shield : public PerkPictureBehaviour {
public:
    static void DeclareFields(engine::FieldSet<Shield>& fields);
    std::string GetPictureLabel() const override;
    // Raises the shield base; the shield flies in from the apply position, or is raised to the
    // base without one.
    bool TryApply() override;
    std::string_view KindName() const override { return "Shield"; }

protected:
    std::string FormatDescription(const std::string& description) const override;
};

} // namespace game

// Content names a perk's behaviour by its kind, from this list only.
template <>
struct engine::RecordKinds<game::PerkData::Behaviour> {
    static constexpr std::tuple kinds{RecordKind<game::PerkData::UpgradeCards>{"UpgradeCards"},
                                      RecordKind<game::PerkData::ChangeFactionCards>{"ChangeFactionCards"},
                                      RecordKind<game::PerkData::IncreaseMultiplier>{"IncreaseMultiplier"},
                                      RecordKind<game::PerkData::Heal>{"Heal"},
                                      RecordKind<game::PerkData::Shield>{"Shield"}};
};
