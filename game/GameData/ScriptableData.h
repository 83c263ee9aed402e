#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "game/GameData/IData.h"

#include <string>

namespace game {

// A data asset whose id is derived from its asset name: the kind's prefix and the name, or the
// override id whole. The id is fixed at its first read.
class ScriptableData : public engine::Asset, public IData {
    ENGINE_OBJECT(ScriptableData, engine::Asset)
public:
    static void DeclareFields(engine::FieldSet<ScriptableData>& fields);

    std::string Id() const override;
    const std::string& OverrideId() const { return _overrideId; }
    void SetOverrideId(std::string id) { _overrideId = std::move(id); }

protected:
    ScriptableData() = default;
    virtual std::string GetIdFromNameInternal(const std::string& name) const = 0;

private:
    std::string _overrideId;
    mutable std::string _id;
};

} // namespace game
