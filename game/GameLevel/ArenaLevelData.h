#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "game/GameData/DataModelReference.h"
#include "game/GameData/IData.h"
#include "game/GameLevel/ArenaLevelInfo.h"

#include <span>
#include <string>
#include <vector>

namespace game {

class ArenaLevel;

// A chapter of the game: the level template and wave description of each of its stages, in order. Its id is
// "LEVEL." + the asset name.
class ArenaLevelData : public engine::Asset, public IData {
    ENGINE_OBJECT(ArenaLevelData, engine::Asset)
public:
    static constexpr int StagePerChapter = 4;

    using ArenaLevelReference = DataModelReference<ArenaLevel>;

    struct LevelReferenceInfo {
        ArenaLevelReference Reference;
        ArenaLevelInfo Info;

        static void DeclareFields(engine::FieldSet<LevelReferenceInfo>& fields);
    };

    ArenaLevelData() = default;
    static void DeclareFields(engine::FieldSet<ArenaLevelData>& fields);

    static std::string GetIdFromName(const std::string& name) { return "LEVEL." + name; }
    // The gems of a full victory on the level of that number: 15 x number + 85, kept within the
    // int range.
    static int GetRewardedGemsCount(int globalNumber);

    std::string Id() const override { return GetIdFromName(Name()); }
    const std::string& DisplayedName() const { return _displayedName; }
    std::span<const LevelReferenceInfo> LevelReferenceInfos() const { return _levelReferenceInfos; }

private:
    std::string _displayedName;
    std::vector<LevelReferenceInfo> _levelReferenceInfos;
};

} // namespace game
