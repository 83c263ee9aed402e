/*
 * Stores a player's progress as a set of time-stamped files and turns them back into profile
 * objects. SaveFile writes a file, checks it by reading it back and only then prunes old ones;
 * GetFiles supplies the order that both pruning and loading rely on. The loading methods all end
 * in LoadJson, which makes a new asset, fills it from the text and, if asked, hands it to the
 * migration check. Folder and compression come from settings held in an engine module, so
 * replacing them affects every later call.
 */
#include "game/GameProfile/GameProfile.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/storage/JsonUtility.h"
#include "engine/time/DateTime.h"
#include "game/GameProfile/Migration/GameProfileMigration.h"
#include "orvane/Utils/DebugUtils.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace game {

ENGINE_REGISTER_TYPE(GameProfile)

namespace fs = std::filesystem;

namespace {

struct GameProfileState final : engine::EngineModule {
    explicit GameProfileState(engine::Engine&) {
        settings.path = "profile_keys";
        settings.compression = engine::SaveCompression::Gzip;
    }
    engine::SaveFileSettings settings;
    engine::Ref<GameProfile> defaultPlayerStart;
};

GameProfileState& State() {
    return engine::Engine::Current().Module<GameProfileState>();
}

// Four digits of year, five two-digit parts and three of milliseconds: 4 + 10 + 3 = 17. It must
// match the format in Stamp, or IsSaveFileName would reject new saves.
constexpr std::size_t StampLength = 17;

std::string Stamp(const engine::DateTime& time) {
    return time.ToString("yyyyMMddHHmmssfff", engine::CultureInfo::InvariantCulture());
}

void LogLengthyOrEmpty(const std::string& text) {
    if (text.empty())
        engine::Debug::Log("<empty>");
    else
        orvane::DebugUtils::LogLengthy(text);
}

} // namespace

void GameProfile::DeclareFields(engine::FieldSet<GameProfile>& fields) {
    fields.Add("SaveDate", &GameProfile::SaveDate)
        .Add("Version", &GameProfile::Version)
        .Add("Player", &GameProfile::Player)
        .Add("InBattle", &GameProfile::InBattle)
        .Add("Progression", &GameProfile::Progression)
        .Add("Notifications", &GameProfile::Notifications);
}

const engine::SaveFileSettings& GameProfile::SaveSettings() {
    return State().settings;
}

void GameProfile::SetSaveSettings(engine::SaveFileSettings settings) {
    State().settings = std::move(settings);
}

GameProfile* GameProfile::DefaultPlayerStart() {
    return State().defaultPlayerStart.Get();
}

void GameProfile::SetDefaultPlayerStart(GameProfile* profile) {
    State().defaultPlayerStart = profile;
}

fs::path GameProfile::DirectoryPath() {
    return SaveSettings().Directory();
}

bool GameProfile::IsSaveFileName(std::string_view name) {
    const std::string_view prefix = "profile_";
    // The length must be 8 + 17 = 25, so "profile_keys" with its 12 characters is turned away at
    // once. The prefix has to agree with FileName plus "_" as NextFreeFileName builds it.
    if (name.size() != prefix.size() + StampLength || name.substr(0, prefix.size()) != prefix) return false;
    return std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<fs::path> GameProfile::GetFiles() {
    struct File {
        fs::path path;
        fs::file_time_type written;
        std::string name;
    };
    const fs::path directory = DirectoryPath();
    std::vector<File> files;
    for (const std::string& name : engine::SaveFiles::GetFiles(directory)) {
        if (!IsSaveFileName(name)) continue;
        std::error_code ec;
        const fs::path path = directory / name;
        const auto written = fs::last_write_time(path, ec);
        // A file whose time cannot be read, for instance because it has just been removed, is left
        // out instead of failing the whole listing.
        if (ec) continue;
        files.push_back({path, written, name});
    }
    // The times were read once beforehand, so the order stays consistent while sorting. Stamps
    // have a fixed width, so comparing names as text compares their times: of two equal write
    // times, a stamp ending in 002 goes before 001.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
        return a.written != b.written ? a.written > b.written : a.name > b.name;
    });
    std::vector<fs::path> paths;
    for (auto& file : files)
        paths.push_back(std::move(file.path));
    return paths;
}

bool GameProfile::FileExists() {
    return !GetFiles().empty();
}

bool GameProfile::FileExists(const fs::path& path) {
    return engine::SaveFiles::FileExists(path, SaveSettings());
}

void GameProfile::DeleteFile(const fs::path& path) {
    try {
        engine::SaveFiles::DeleteFile(path, SaveSettings());
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

std::string GameProfile::NextFreeFileName() {
    // Two saves in one millisecond must not share a file: the later takes the next free one.
    engine::DateTime time = engine::DateTime::UtcNow();
    std::string name = std::string(FileName) + "_" + Stamp(time);
    while (engine::SaveFiles::FileExists(DirectoryPath() / name, SaveSettings())) {
        // Adding to the time instead of the digits carries correctly: after a stamp ending in
        // 59999 comes one in the next minute ending in 00000.
        time = time.AddTicks(engine::TimeSpan::TicksPerMillisecond);
        name = std::string(FileName) + "_" + Stamp(time);
    }
    return name;
}

bool GameProfile::SaveFile(GameProfile& profile) {
    const fs::path directory = DirectoryPath();
    std::string name;
    try {
        name = NextFreeFileName();
        const std::string json = engine::JsonUtility::ToJson(profile);
        engine::SaveFiles::SaveRaw(json, directory / name, SaveSettings());
        const std::string loaded = engine::SaveFiles::LoadRawString(directory / name, SaveSettings());
        if (loaded.empty()) throw engine::IOException("File saved but json is empty");
        if (loaded != json) {
            engine::Debug::Log("Saved and loaded json differs. Saved Json:");
            LogLengthyOrEmpty(json);
            engine::Debug::Log("Loaded Json:");
            LogLengthyOrEmpty(loaded);
            throw engine::IOException("File saved but json has changed");
        }
    } catch (const std::exception& e) {
        engine::Debug::Log("Failed to save at '" + directory.string() + "/" + name + "', aborting...");
        engine::Debug::LogException(e);
        // An empty name means the failure came before a file name was chosen, so there is nothing
        // to remove.
        if (!name.empty() && FileExists(directory / name)) DeleteFile(directory / name);
        return false;
    }
    engine::Debug::Log("Saved as '" + name + "'");
    const std::vector<fs::path> files = GetFiles();
    // The list is newest first, so the surplus is at its end: with 12 files, indexes 10 and 11 go.
    // This runs only after the read-back succeeded, so a failed save costs no older file.
    for (std::size_t i = MaxFileCount; i < files.size(); ++i) {
        // The file just written is kept even if odd write times sort it past the limit.
        if (files[i].filename() == name) continue;
        DeleteFile(files[i]);
    }
    return true;
}

bool GameProfile::LoadFile(GameProfile*& profile, bool migrate) {
    const std::vector<fs::path> files = GetFiles();
    if (files.empty()) throw engine::IOException("No save found");
    std::exception_ptr first;
    GameProfile* produced = nullptr;
    for (const fs::path& file : files) {
        engine::Debug::Log("Try loading '" + file.filename().string() + "'...");
        // LoadJson may have left a partly filled profile behind when it threw; it is destroyed
        // before the next try, so failed attempts do not pile up.
        if (produced) engine::Object::DestroyImmediate(produced);
        produced = nullptr;
        try {
            const std::string text = engine::SaveFiles::LoadRawString(file, SaveSettings());
            const bool result = LoadJson(produced, text, migrate);
            profile = produced;
            // A false answer from the migration check is returned as it is; only an exception
            // moves on to an older file.
            return result;
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            if (!first) first = std::current_exception();
        }
    }
    // This is null if the last file could not even be read, since LoadJson never ran for it.
    profile = produced;
    std::string paths;
    for (const fs::path& file : files)
        paths += (paths.empty() ? "" : "\n") + file.string();
    engine::Debug::Log("Failed to load all " + std::to_string(files.size()) +
                       " saves, throwing first exception\n" + paths);
    // The list was not empty and each file either returned or threw, so first is set by now; it
    // holds the newest file's error.
    std::rethrow_exception(first);
}

bool GameProfile::LoadFile(GameProfile*& profile, const fs::path& path, bool migrate) {
    std::string text;
    try {
        text = engine::SaveFiles::LoadRawString(path, SaveSettings());
    } catch (const std::exception&) {
        // A copy, so the shared settings keep their compression. Any failed read leads here, and
        // an error from this second read reaches the caller. Parsing comes after, so bad JSON
        // causes no retry.
        engine::SaveFileSettings plain = SaveSettings();
        plain.compression = engine::SaveCompression::None;
        text = engine::SaveFiles::LoadRawString(path, plain);
    }
    return LoadJson(profile, text, migrate);
}

bool GameProfile::LoadJson(GameProfile*& profile, std::string_view json, bool migrate) {
    // The pointer passed in is overwritten without destroying what it referred to; that is left to
    // the caller, as LoadFile does between its tries.
    profile = engine::Asset::Create<GameProfile>("GameProfile");
    engine::JsonUtility::FromJsonOverwrite(json, *profile, "profile");
    return migrate ? GameProfileMigration::CheckAndResolve(*profile, json) : true;
}

bool GameProfile::LoadBytes(GameProfile*& profile, std::string_view bytes, bool migrate) {
    // Decoding happens before LoadJson is entered, so undecodable bytes leave profile unchanged.
    // There is no second try without compression here.
    return LoadJson(profile, engine::SaveFiles::DecodeRaw(bytes, SaveSettings()), migrate);
}

} // namespace game
