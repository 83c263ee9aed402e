#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIDump.h"
#include "game/GameTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <vector>

namespace loop_end_to_end_test {

constexpr float Frame = 1.f / 30.f;

// The line of the object at `path` (a tap path: "GameUI/" and names down from a screen) in a
// screen dump; empty when the dump does not show it (inactive, or under a canvas that draws
// nothing).
std::string Line(const std::string& dump, const std::string& path) {
    std::vector<std::string> names;
    for (std::size_t start = path.rfind("GameUI/", 0) == 0 ? 7 : 0;;) {
        const std::size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::istringstream lines(dump);
    std::size_t matched = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const std::size_t depth = indent / 2;
        if (depth < matched) matched = depth;
        if (depth != matched) continue;
        const std::string rest = line.substr(indent);
        const std::string& name = names[matched];
        if (rest.compare(0, name.size(), name) != 0 ||
            (rest.size() > name.size() && rest[name.size()] != ' '))
            continue;
        if (++matched == names.size()) return rest;
    }
    return {};
}

// Shown: in the dump with its canvas drawing.
bool Shown(const std::string& dump, const std::string& path) {
    const std::string line = Line(dump, path);
    return !line.empty() && line.find("[Canvas off]") == std::string::npos &&
           line.find("[Canvas camera off]") == std::string::npos;
}

bool Live(const std::string& dump, const std::string& path) {
    const std::string line = Line(dump, path);
    return !line.empty() && line.find("noninteractable") == std::string::npos;
}

// The quoted text of the label at `path`.
std::string Text(const std::string& dump, const std::string& path) {
    const std::string line = Line(dump, path);
    const std::size_t open = line.find("[Label \"");
    if (open == std::string::npos) return {};
    const std::size_t from = open + 8;
    return line.substr(from, line.find("\"]", from) - from);
}

// The sprite the image at `path` shows.
std::string Sprite(const std::string& dump, const std::string& path) {
    const std::string line = Line(dump, path);
    const std::size_t at = line.find("sprite=");
    if (at == std::string::npos) return {};
    return line.substr(at + 7, line.find_first_of(" ]", at) - at - 7);
}

int GemsShown(const std::string& dump) {
    const std::string text = Text(dump, "GameUI/Meta/Content/Gems/Count");
    return text.empty() ? -1 : std::stoi(text);
}

// A fresh data folder, played by injected taps, typed text and keys only, read through the
// screen dump and the saved files.
class LoopEndToEndTest : public game_testing::GameTest {
protected:
    std::string Dump() const { return engine::DumpUI(); }

    bool StepUntil(const std::function<bool(const std::string&)>& done, float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            if (done(Dump())) return true;
            Step(1, Frame);
        }
        return done(Dump());
    }

    void Tap(const std::string& path, float settle = 0.5f) {
        engine::UIDriver::Tap(path);
        StepSeconds(settle, Frame);
    }

    // A match played by taps from its first deal to the hub: Select and Discard in turn (a guided
    // pick refuses the other side), the buy slot whenever the guide's hand points at it, the
    // shop closed, the result's continue once it is live. Returns the result's gems text.
    std::string PlayMatchToTheHub(bool& boughtSlot) {
        bool select = true;
        std::string gems;
        for (float t = 0; t < 300.f; t += 0.5f) {
            const std::string dump = Dump();
            if (Shown(dump, "GameUI/ArenaLevelEnd")) {
                gems = Text(dump, "GameUI/ArenaLevelEnd/Panel/Rewards/Value");
                if (Live(dump, "GameUI/ArenaLevelEnd/Panel/Tap")) {
                    Tap("GameUI/ArenaLevelEnd/Panel/Tap");
                    if (StepUntil([](const std::string& d) { return Shown(d, "GameUI/Meta"); }, 5.f))
                        return gems;
                }
            } else if (Shown(dump, "GameUI/PerkSelection")) {
                engine::UIDriver::Tap("GameUI/PerkSelection/Panel/Close");
            } else if (!Line(dump, "GameUI/TutorialHandScreenSpace").empty()) {
                boughtSlot = true;
                engine::UIDriver::Tap("GameUI/HUD/Bottom/BuySlot/Button");
            } else if (Shown(dump, "GameUI/HUD") && !Line(dump, "GameUI/HUD/Bottom/Select").empty()) {
                engine::UIDriver::Tap(select ? "GameUI/HUD/Bottom/Select" : "GameUI/HUD/Bottom/Discard");
                select = !select;
            }
            StepSeconds(0.5f, Frame);
        }
        ADD_FAILURE() << "the match did not end on the hub\n" << Dump();
        return gems;
    }

    // The most gem icons the hub shows at once while they fly in (the interface's pooled images,
    // beside the drag hand), and the counter once they are in.
    int WatchTheFlyIn(int& counterAfter) {
        int most = 0;
        for (float t = 0; t < 8.f; t += Frame) {
            std::istringstream lines(Dump());
            int icons = 0;
            bool inPool = false;
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("PoolableImages ", 0) == 0) {
                    inPool = true;
                    continue;
                }
                if (inPool && line.rfind("  ", 0) != 0) break;
                if (inPool && line.rfind("  PoolableImage", 0) == 0) ++icons;
            }
            most = std::max(most, icons);
            Step(1, Frame);
        }
        counterAfter = GemsShown(Dump());
        return most;
    }

    // The hub's card of the next level: its chapter, name and stage gauges.
    static std::string ArenaCard(const std::string& dump) {
        std::string card;
        for (const char* part : {"Number", "Name", "GaugeInProgress", "Gauge"})
            card += Line(dump, std::string("GameUI/Meta/Content/Panels/Battle/Arena/") + part) + "\n";
        return card;
    }

    static std::string Field(const std::string& json, const std::string& key) {
        const std::regex pattern("\"" + key + "\":(\"[^\"]*\"|[0-9]+|\\{[^}]*\\})");
        std::smatch m;
        return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
    }
};

TEST_F(LoopEndToEndTest, BootTrainingHubNameAvatarBattleHubAndTheNextRunShowsThem) {
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(StepUntil(
        [](const std::string& d) {
            return Shown(d, "GameUI/HUD") && d.find("\nCard00_") != std::string::npos;
        },
        20.f))
        << Dump();
    const std::string first = Dump();
    EXPECT_TRUE(Line(first, "GameUI/HUD/Top/Surrender").empty()) << "the training's guide hides it\n"
                                                                 << first;
    EXPECT_TRUE(Line(first, "GameUI/HUD/Top/Deck").empty());

    bool bought = false;
    EXPECT_EQ(PlayMatchToTheHub(bought), "85");
    EXPECT_TRUE(bought) << "the guide pointed at the buy slot";

    int counter = -1;
    EXPECT_EQ(WatchTheFlyIn(counter), 43) << "85 gems at 2 a gem icon";
    EXPECT_EQ(counter, 85);

    // A name and an avatar.
    Tap("GameUI/Meta/Profile");
    Tap("GameUI/PlayerProfile/EditName");
    Tap("GameUI/EditUsername/Field");
    engine::Input::TypeText("Ann");
    Step(2, Frame);
    engine::Input::PressKey(engine::KeyCode::Backspace);
    Step(2, Frame);
    engine::Input::TypeText("n!e");
    Step(2, Frame);
    engine::Input::PressKey(engine::KeyCode::Return);
    Step(2, Frame);
    Tap("GameUI/EditUsername/Confirm");
    const std::string profile = Dump();
    const std::string name = Text(profile, "GameUI/PlayerProfile/Name");
    EXPECT_NE(name.find("Anne"), std::string::npos) << profile;
    const std::string before = Sprite(Dump(), "GameUI/PlayerProfile/Avatar");
    // The portraits' grid is not laid out here: they lie on one another, the last on top.
    Tap("GameUI/PlayerProfile/Avatars/Avatar5");
    const std::string avatar = Sprite(Dump(), "GameUI/PlayerProfile/Avatar");
    EXPECT_NE(avatar, before);
    EXPECT_EQ(avatar, Sprite(Dump(), "GameUI/PlayerProfile/Avatars/Avatar5"));
    Tap("GameUI/PlayerProfile/Close");

    // The battle button plays level 1; its gems fly in too.
    ASSERT_TRUE(StepUntil(
        [](const std::string& d) { return Live(d, "GameUI/Meta/Content/Panels/Battle/BattleButton"); }, 5.f));
    Tap("GameUI/Meta/Content/Panels/Battle/BattleButton");
    ASSERT_TRUE(StepUntil(
        [](const std::string& d) {
            return Shown(d, "GameUI/HUD") && !Line(d, "GameUI/HUD/Top/Surrender").empty();
        },
        20.f))
        << "a later match shows surrender and deck\n"
        << Dump();
    const std::string won = PlayMatchToTheHub(bought);
    ASSERT_FALSE(won.empty());
    WatchTheFlyIn(counter);
    EXPECT_EQ(counter, 85 + std::stoi(won)) << "the match's gems are in";
    const std::string hub = Dump();
    EXPECT_EQ(Text(hub, "GameUI/Meta/Content/Panels/Battle/Profile/Name"), name);

    // The pause saves.
    engine->SetPaused(true);
    Step(2, Frame);
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().filename().string().rfind("profile_", 0) == 0)
            saves.push_back(entry.path().filename().string());
    std::sort(saves.rbegin(), saves.rend());
    ASSERT_FALSE(saves.empty());
    const std::string saved = game_testing::ReadSave(dataDir / saves.front());
    EXPECT_EQ(Field(saved, "GemCurrency"), std::to_string(counter)) << saved;
    EXPECT_NE(Field(saved, "Username").find("Anne"), std::string::npos) << saved;
    EXPECT_NE(Field(saved, "GameLevelNumberReached"), "0");
    EXPECT_NE(Field(saved, "AvatarPortrait"), "");

    // A second run on the same folder.
    Restart();
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(StepUntil([](const std::string& d) { return Shown(d, "GameUI/Meta"); }, 20.f)) << Dump();
    StepSeconds(1.f, Frame);
    const std::string again = Dump();
    EXPECT_EQ(GemsShown(again), counter) << again;
    EXPECT_EQ(Text(again, "GameUI/Meta/Content/Panels/Battle/Profile/Name"), name);
    EXPECT_EQ(Sprite(hub, "GameUI/Meta/Content/Panels/Battle/Profile/Avatar"), avatar);
    EXPECT_EQ(Sprite(again, "GameUI/Meta/Content/Panels/Battle/Profile/Avatar"), avatar);
    EXPECT_EQ(ArenaCard(again), ArenaCard(hub)) << "the level reached";
}

} // namespace loop_end_to_end_test
