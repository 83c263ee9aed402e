#include "game/GameProfile/Migration/GameProfileMigration.h"

#include "game/Game.h"
#include "game/GameProfile/GameProfileMigrationException.h"
#include "game/VersionInfos.h"
#include "orvane/Utils/DebugUtils.h"

namespace game {

void GameProfileMigration::Log(const std::string& message) {
    Game::Log(message);
}

std::string GameProfileMigration::BuildVersion() {
    return VersionInfos::Version();
}

bool GameProfileMigration::CheckAndResolve(GameProfile& profile, std::string_view jsonText) {
    Log("Checking save version '" + profile.Version.value_or("") + "' ...");
    if (!profile.Version || profile.Version->empty()) {
        if (jsonText.empty())
            engine::Debug::Log("<empty>");
        else
            orvane::DebugUtils::LogLengthy(jsonText);
        throw GameProfileMigrationException(std::string("Save version is ") +
                                            (profile.Version ? "empty" : "null"));
    }
    // Every part must read as a number, not only those before the first difference from
    // "0.0.0": a part that does not would fail the start-up's comparison with the application's
    // version instead of making this file unreadable. Compared with itself, every part is read.
    orvane::VersionUtils::Compare(*profile.Version, *profile.Version);
    if (orvane::VersionUtils::Compare(*profile.Version, "0.0.0") < 0) {
        Log("Save version too old for migration: \"" + *profile.Version + "\"");
        return false;
    }
    return true;
}

} // namespace game
