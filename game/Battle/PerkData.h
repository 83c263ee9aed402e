#pragma once

#include "engine/core/Codec.h"
#include "game/Battle/IPerk.h"
#include "game/GameData/ScriptableData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A perk asset: its id ("PERK." + asset name, or the override id whole) and the one behaviour
// that turns it into the perk instances the shop draws from.
class PerkData : public ScriptableData {
    ENGINE_OBJECT(PerkData, ScriptableData)
public:
    static constexpr const char* BonusHexColor = "#FFFF00";

    // The base of a perk's behaviour; by default the behaviour is its perk's only instance.
    class Behaviour : public IPerk {
    public:
        virtual std::vector<IPerk*> GetPerkInstances() { return {this}; }
    };

    PerkData() = default;

    static std::string GetIdFromName(const std::string& name) { return "PERK." + name; }

    // None for a perk without a behaviour.
    std::vector<IPerk*> GetPerkInstances();
    float GetDrawWeight() const { return _behaviour ? _behaviour->GetDrawWeight() : 0.f; }

    Behaviour* GetBehaviour() const { return _behaviour.get(); }
    void SetBehaviour(std::unique_ptr<Behaviour> behaviour) { _behaviour = std::move(behaviour); }

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override { return GetIdFromName(name); }

private:
    std::unique_ptr<Behaviour> _behaviour;
};

} // namespace game
