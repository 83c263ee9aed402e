/*
 * Builds and reads save files for the game's tests and starts the main scene on them. ProfileJson
 * makes the text, WriteSave packs and backdates it, and ReadSave unpacks what the game wrote. A
 * save has to be in the data folder before StartMain loads the scene, which is the order
 * StartOnTheHub keeps.
 */
#include "GameTestSupport.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/SaveFiles.h"
#include "game/Game.h"
#include "game/GameProfile/GameProfile.h"

#include <algorithm>
#include <chrono>

namespace game_testing {

std::string ProfileJson(std::optional<std::string> version, int reached) {
    std::string json = R"({"SaveDate":{"Ticks":0},)";
    // The version is pasted in unescaped, so it must hold no quotes or backslashes.
    if (version) json += R"("Version":")" + *version + R"(",)";
    json += R"("Player":{"GameLevelNumberReached":)" + std::to_string(reached) + R"(,"Username":"Tester"}})";
    return json;
}

void WriteSave(const std::filesystem::path& dataDir, const std::string& name, std::string_view bytes,
               int ageSeconds, bool compress) {
    const auto file = dataDir / name;
    // A failed assertion leaves only this helper: the calling test runs on, and the file's time is
    // not set.
    ASSERT_TRUE(
        engine::WriteFileAtomically(file, compress ? engine::Gzip::Compress(bytes) : std::string(bytes)));
    // Backdating gives several saves a definite age order without waiting between writes.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::seconds(ageSeconds));
}

std::string ReadSave(const std::filesystem::path& file) {
    std::string data;
    engine::ReadWholeFile(file, data);
    return engine::Gzip::Decompress(data, engine::SaveFiles::MaxFileSize);
}

std::vector<std::string> SaveNames() {
    std::vector<std::string> names;
    for (const auto& path : game::GameProfile::GetFiles())
        names.push_back(path.filename().string());
    return names;
}

void GameTest::StartMain() {
    engine::SceneManager::LoadScene("Main");
    Step();
}

void GameTest::StartOnTheHub() {
    WriteSave(dataDir, "profile_20260101000000000", ProfileJson("1.0.0", 2), 100);
    StartMain();
    StepSeconds(1.5f);
}

game::Game* GameTest::TheGame() const {
    return game::Game::Instance();
}

bool GameTest::Tagged(std::string_view tag, std::string_view line) const {
    // The whole line must match; a part of it does not count.
    const auto lines = TaggedLines(tag);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace game_testing
