#pragma once

#include "support/EngineTest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class Game;
}

namespace game_testing {

using testing_support::SetField;

// A profile's JSON text with the given version (none: no "Version" key) and level reached.
std::string ProfileJson(std::optional<std::string> version, int reached = 0);

// A save file as the game writes it (gzip-compressed JSON), last written `ageSeconds` ago.
void WriteSave(const std::filesystem::path& dataDir, const std::string& name, std::string_view bytes,
               int ageSeconds, bool compress = true);
// The JSON text of a save file.
std::string ReadSave(const std::filesystem::path& file);
// The save files' names, newest first.
std::vector<std::string> SaveNames();

// Engine tests on the bundled content that start the game's main scene.
class GameTest : public testing_support::EngineTest {
protected:
    // Loads the main scene and steps the frame in which the game starts.
    void StartMain();
    // Starts the main scene on a returning player's save and steps past the first screen: the
    // hub is open and the screen clear.
    void StartOnTheHub();
    game::Game* TheGame() const;
    bool Tagged(std::string_view tag, std::string_view line) const;
};

} // namespace game_testing
