#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/storage/SaveFiles.h"
#include "game/GameProfile/Notifications.h"
#include "game/GameProfile/Progression.h"
#include "game/GameProfile/SaveDate.h"
#include "game/Player/GamePlayer.h"
#include "services/CloudSync/ICloudProfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// All of the player's progress, and the files that keep it: each save is a new file
// "profile_" + UTC "yyyyMMddHHmmssfff" in the persistent data folder, gzip-compressed JSON,
// read back and compared before it counts; the 10 newest stay. Loading tries them newest first.
class GameProfile : public engine::Asset, public services::ICloudProfile {
    ENGINE_OBJECT(GameProfile, engine::Asset)
public:
    static constexpr const char* FileName = "profile";
    static constexpr int MaxFileCount = 10;

    GameProfile() = default;
    static void DeclareFields(engine::FieldSet<GameProfile>& fields);

    game::SaveDate SaveDate;
    // The application version that last loaded or saved it; none when the text has none.
    std::optional<std::string> Version;
    GamePlayer::GameProfile Player;
    bool InBattle = false;
    game::Progression Progression;
    game::Notifications Notifications;

    // Writes a new save file and reads it back; false (the new file removed, the others
    // untouched) when that fails. After a good save only the MaxFileCount newest remain.
    static bool SaveFile(GameProfile& profile);
    // Loads the newest file that reads, parses and passes the version check, trying older ones
    // after each failure; its check decides the result. With no file, IOException "No save
    // found"; with none readable, the first file's error. `profile` gets the last profile made.
    static bool LoadFile(GameProfile*& profile, bool migrate);
    // One given file, read again without compression when it does not read as compressed.
    static bool LoadFile(GameProfile*& profile, const std::filesystem::path& path, bool migrate);
    // A new profile overwritten from the text; `profile` is set before the text is parsed, so a
    // parse error still leaves the new (default) profile there. With `migrate`, the version
    // check's answer, else true.
    static bool LoadJson(GameProfile*& profile, std::string_view json, bool migrate);
    // The bytes of a save file (gzip-compressed JSON) to a profile, as LoadFile reads each file:
    // the one way from outside bytes to a profile. The profile made is an asset of the running
    // engine (destroy it when done); anything unreadable raises.
    static bool LoadBytes(GameProfile*& profile, std::string_view bytes, bool migrate);

    // Whether a save file exists: a file named exactly "profile_" and 17 digits.
    static bool FileExists();
    static bool FileExists(const std::filesystem::path& path);
    // The save files, newest first by write time (equal times: the later name first).
    static std::vector<std::filesystem::path> GetFiles();
    // Logs a failure instead of raising it.
    static void DeleteFile(const std::filesystem::path& path);
    static bool IsSaveFileName(std::string_view name);

    static std::filesystem::path DirectoryPath();
    static const engine::SaveFileSettings& SaveSettings();
    static void SetSaveSettings(engine::SaveFileSettings settings);
    // The editor-set profile a new player starts from, published by the application core.
    static GameProfile* DefaultPlayerStart();
    static void SetDefaultPlayerStart(GameProfile* profile);

private:
    static std::string NextFreeFileName();
};

} // namespace game
