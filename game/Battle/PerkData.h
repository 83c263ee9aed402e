#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "game/Battle/IPerk.h"
#include "game/GameData/IData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A perk asset: its id ("PERK." + asset name, or the override id whole) and the one behaviour
// that turns it into the perk instances the shop draws from.
class PerkData : public engine::Asset, public IData {
    ENGINE_OBJECT(PerkData, engine::Asset)
public:
    static constexpr const char* BonusHexColor = "#FFFF00";

    // The base of a perk's behaviour; by default the behaviour is its perk's only instance.
    class Behaviour : public IPerk {
    public:
        virtual std::vector<IPerk*> GetPerkInstances() { return {this}; }
    };

    PerkData() = default;
    static void DeclareFields(engine::FieldSet<PerkData>& fields);

    static std::string GetIdFromName(const std::string& name) { return "PERK." + name; }

    std::string Id() const override;
    // None for a perk without a behaviour.
    std::vector<IPerk*> GetPerkInstances();
    float GetDrawWeight() const { return _behaviour ? _behaviour->GetDrawWeight() : 0.f; }

    Behaviour* GetBehaviour() const { return _behaviour.get(); }
    void SetBehaviour(std::unique_ptr<Behaviour> behaviour) { _behaviour = std::move(behaviour); }

private:
    std::string _overrideId;
    std::unique_ptr<Behaviour> _behaviour;
    mutable std::string _id;
};

} // namespace game
