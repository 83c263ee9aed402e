#pragma once

#include "engine/storage/JsonUtility.h"
#include "game/GameData/GameResources.h"
#include "game/GameProfile/GameProfile.h"
#include "game/GameProfile/Migration/GameProfileMigrationVersionAttribute.h"
#include "orvane/Utils/VersionUtils.h"

#include <concepts>
#include <string>
#include <string_view>

namespace game {

template <class T>
concept HasMigrationVersion = requires {
    { T::MigrationVersion } -> std::convertible_to<const GameProfileMigrationVersionAttribute&>;
};

// The version check that guards loading, and the frame of migration steps: a step declares the
// old layout as its own fields (read from the same JSON text) and moves it into the profile.
class GameProfileMigration {
public:
    virtual ~GameProfileMigration() = default;
    virtual void Resolve(GameProfile& profile) = 0;

    // GameProfileMigrationException for a missing or empty version; false for a version below
    // "0.0.0" (too old to migrate); a version part that is not a number raises its error.
    static bool CheckAndResolve(GameProfile& profile, std::string_view jsonText);

    // Runs the step T when the profile is older than T's version and the build is not.
    template <class T>
    requires std::derived_from<T, GameProfileMigration>
    static void CheckAndResolve(GameProfile& profile, std::string_view jsonText) {
        if constexpr (HasMigrationVersion<T>) {
            const std::string version(T::MigrationVersion.Value());
            const std::string current = profile.Version.value_or("");
            if (orvane::VersionUtils::Compare(current, version) >= 0) return;
            if (orvane::VersionUtils::Compare(BuildVersion(), version) < 0) return;
            Log("START Upgrading version '" + current + "' -> '" + version + "'...");
            T step;
            engine::JsonUtility::FromJsonOverwrite(jsonText, step, "profile");
            step.Resolve(profile);
            Log("END Upgrading version '" + current + "' -> '" + version + "'...");
            profile.Version = version;
        }
    }

    template <class T>
    static T* GetData(const std::string& id) {
        return GameResources::Instance()->template GetData<T>(id);
    }

private:
    static void Log(const std::string& message);
    static std::string BuildVersion();
};

} // namespace game
