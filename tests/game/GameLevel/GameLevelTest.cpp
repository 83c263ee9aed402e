/*
 * Loads levels from prefab templates, steps the engine and checks when a level becomes current,
 * which events it raises and when it is gone again. The fixture subscribes to the four level
 * signals and appends a word for each to one list, so tests can compare the order of events and
 * not just their presence. Loading is spread over steps: the level turns current in the first step
 * after the request, and Loaded follows after a further stretch of game time.
 */
#include "game/GameLevel/GameLevel.h"

#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetStore.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "services/GameLink.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game_level_test {

using game::ArenaLevel;
using game::GameLevel;
using Level = game::GameLevelOf<ArenaLevel>;

class GameLevelTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameLevel::Loading().Subscribe([this](GameLevel*) { events.push_back("Loading"); });
        GameLevel::Loaded().Subscribe([this](GameLevel*) { events.push_back("Loaded"); });
        GameLevel::Unloading().Subscribe([this](GameLevel*) { events.push_back("Unloading"); });
        GameLevel::Unloaded().Subscribe([this](GameLevel*) { events.push_back("Unloaded"); });
    }
    std::vector<std::string> events;
};

TEST_F(GameLevelTest, ALoadedLevelBecomesCurrentUnderItsTemplatesName) {
    EXPECT_EQ(Level::Current(), nullptr);
    auto load = GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/1.2"), nullptr);
    EXPECT_TRUE(load.IsRunning());
    // Load only starts a routine, so no level is current until this step has run; the routine
    // itself has ended by the step after it.
    Step();
    ASSERT_NE(Level::Current(), nullptr);
    EXPECT_EQ(GameLevel::Current(), Level::Current());
    EXPECT_EQ(Level::Current()->sceneObject()->Name(), "1.2");
    EXPECT_EQ(Level::Current()->Id(), "LEVEL.1.2");
    EXPECT_EQ(services::GameLink::Current().CurrentLevelName(), "1.2");
    Step();
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(events, std::vector<std::string>{"Loading"});
    // The end of the load routine is not the Loaded event: at that point only Loading has been
    // raised, and the level needs this extra time before it counts as loaded.
    StepSeconds(0.3f);
    EXPECT_TRUE(GameLevel::IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"Loading", "Loaded"}));

    GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/1.3"), nullptr);
    EXPECT_EQ(GameLevel::Current(), nullptr) << "the old level goes at once";
    EXPECT_FALSE(GameLevel::IsLoaded());
    Step();
    EXPECT_EQ(Level::Current()->sceneObject()->Name(), "1.3");
}

TEST_F(GameLevelTest, ASecondLevelIsReleasedAtOnce) {
    GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/1.1"), nullptr);
    Step();
    GameLevel* first = GameLevel::Current();
    auto request = engine::AssetStore::InstantiateAsync(engine::AssetReference{"Prefabs/Levels/1.2"});
    // Waiting here completes the request without a step, so both levels exist for a moment. The
    // reference turns false once its object is gone, which the next step brings about.
    engine::Ref<engine::Object> second(request->WaitForCompletion());
    EXPECT_EQ(GameLevel::Current(), first);
    Step();
    EXPECT_FALSE(second) << "released through the asset store";
    EXPECT_EQ(GameLevel::Current(), first);
}

TEST_F(GameLevelTest, ALevelLoadingWhileGameTimeStandsStillWaitsForIt) {
    GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/1.1"), nullptr);
    // With the time scale at zero the level is still created and becomes current; only Loaded
    // depends on game time passing.
    engine::Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_NE(GameLevel::Current(), nullptr);
    EXPECT_FALSE(GameLevel::IsLoaded());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.3f);
    EXPECT_TRUE(GameLevel::IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"Loading", "Loaded"}));
}

TEST_F(GameLevelTest, DestroyingTheLevelAsTheApplicationQuitsOnlyUnloadsIt) {
    StartMain();
    Step(2);
    ASSERT_NE(GameLevel::Current(), nullptr);
    // Quitting has to come before the destruction, because that order is what leaves Unloading as
    // the last event with no Unloaded after it.
    engine->Quit();
    engine::Object::DestroyImmediate(GameLevel::Current()->sceneObject());
    EXPECT_EQ(events.back(), "Unloading");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Unloaded"), 0);
    EXPECT_EQ(GameLevel::Current(), nullptr) << "a destroyed level is none";
}

TEST_F(GameLevelTest, ATemplateThatNeverLoadsEndsTheLoadWithItsName) {
    auto load = GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/Missing"), nullptr);
    Step(3);
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(GameLevel::Current(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Prefabs/Levels/Missing"));
}

TEST_F(GameLevelTest, ArenaLevelsForgetAnUnfinishedMatch) {
    StartMain();
    TheGame()->SetInBattle(true);
    ArenaLevel::CheckWasInBattle();
    EXPECT_FALSE(TheGame()->InBattle());
}

} // namespace game_level_test
