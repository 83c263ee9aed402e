/*
 * Exercises the small game helpers against a simulated engine: a string table, a velocity sampler,
 * stacked positions, delayed destruction, store-backed instances, batching, enable logging and a
 * stopwatch. Saved state is injected through JSON and then read back through the public calls.
 * Cases that depend on time or on component callbacks advance frames with Step or StepSeconds
 * before they look at the result, and log output is checked through the fixture.
 */
#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AssetStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/storage/JsonUtility.h"
#include "game/Items/PoolableObject.h"
#include "game/Utils/AssetReleaseOnDestroy.h"
#include "game/Utils/AutoDestroy.h"
#include "game/Utils/CombineMeshes.h"
#include "game/Utils/DebugObjectEnable.h"
#include "game/Utils/OStopwatch.h"
#include "game/Utils/PositionStack.h"
#include "game/Utils/StringTable.h"
#include "game/Utils/TemplateReferenceExtender.h"
#include "game/Utils/VelocitySampler.h"

#include <gtest/gtest.h>

namespace game_utils_test {

using engine::Vector3;

class GameUtilsTest : public testing_support::EngineTest {};

TEST_F(GameUtilsTest, AStringTableDropsSavedNullsAndRefusesRepeats) {
    game::StringTable table;
    // Loading keeps the order of the valid entries and drops the null, so three saved items become
    // two and the warning gives the null's saved index.
    engine::JsonUtility::FromJsonOverwrite(R"({"_list":["Intro",null,"Shop"]})", table);
    EXPECT_TRUE(table.Contains("Shop"));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(CountLogs(engine::LogType::Warning), 1u);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Removed null string at index 1 from StringTable."));
    // An empty string is a real entry, unlike null, so it is accepted once and then refused as a
    // duplicate.
    EXPECT_TRUE(table.Add(""));
    EXPECT_FALSE(table.Add(""));
    EXPECT_FALSE(table.Remove("Deck"));
    table.AddAt("First", 0);
    EXPECT_EQ(std::vector<std::string>(table.begin(), table.end()),
              (std::vector<std::string>{"First", "Intro", "Shop", ""}));
    // Index 1 is Intro by now, because the insertion at 0 moved it up by one.
    table.RemoveAt(1);
    EXPECT_EQ(engine::JsonUtility::ToJson(table), R"({"_list":["First","Shop",""]})");
}

TEST_F(GameUtilsTest, TheVelocityComesFromTheNewestSamplesWithinTheWindow) {
    game::VelocitySampler sampler(10);
    EXPECT_EQ(sampler.GetVelocity(), Vector3::Zero());
    // One unit per 0.05 s gives 1 / 0.05 = 20 units per second.
    for (int i = 0; i < 4; ++i)
        sampler.Sample(Vector3(float(i), 0, 0), 0.05f * float(i));
    EXPECT_NEAR(sampler.GetVelocity().x, 20.f, 1e-3f) << "only the samples at 0.10 and 0.15 s";
    sampler.Clear();
    // Equal timestamps leave nothing to divide by, so the sampler has to answer zero instead of
    // infinity.
    sampler.Sample(Vector3(0, 0, 0), 1);
    sampler.Sample(Vector3(5, 0, 0), 1);
    EXPECT_EQ(sampler.GetVelocity(), Vector3::Zero()) << "no time between the samples";
    sampler.Clear();
    // Positions follow i squared, so the answer shows which samples remain: 2 to 11 give 117 / 9 =
    // 13, while all twelve would give 121 / 11 = 11.
    for (int i = 0; i < 12; ++i)
        sampler.Sample(Vector3(0, float(i * i), 0), float(i));
    // Widened so that the capacity of 10, not the time window, is what limits the samples.
    sampler.MaxTimeWindow = 100;
    EXPECT_NEAR(sampler.GetVelocity().y, (121.f - 4.f) / 9.f, 1e-3f) << "only the newest 10 are held";
}

TEST_F(GameUtilsTest, APositionStackFillsAlongZThenXThenY) {
    game::PositionStack stack;
    EXPECT_EQ(stack.Capacity(), 1);
    EXPECT_EQ(stack.Size(), Vector3(0.75f, 0.25f, 0.4f));
    engine::JsonUtility::FromJsonOverwrite(R"({"_count":[2,1,3]})", stack);
    // With counts of 2, 1 and 3, z runs fastest: 4 % 3 = 1 along z, then 4 / 3 = 1 along x.
    EXPECT_EQ(stack.GetIndexCoordinates(4), engine::Vector3Int(1, 0, 1));
    const Vector3 p = stack.GetLocalPosition(4);
    // Half the item size plus one step, the step being 0.1 longer than the size: 0.75 + 0.1 on x
    // and 0.4 + 0.1 on z.
    EXPECT_NEAR(p.x, 0.375f + 0.85f, 1e-5f);
    EXPECT_NEAR(p.z, 0.2f + 0.5f, 1e-5f);
}

TEST_F(GameUtilsTest, AutoDestroyWaitsItsFrames) {
    auto* object = engine::SceneObject::Create("Spark");
    // Inactive while it is assembled, so the component first becomes active at the SetActive(true)
    // below.
    object->SetActive(false);
    object->AddComponent<game::AutoDestroy>();
    // The Ref tests false once the object is destroyed, which a raw pointer could not report.
    engine::Ref<engine::SceneObject> spark(object);
    object->SetActive(true);
    Step(2);
    EXPECT_TRUE(spark);
    Step();
    EXPECT_FALSE(spark) << "three frames after it was created";
}

TEST_F(GameUtilsTest, TemplateInstancesGoBackToTheStoreWhenDestroyed) {
    engine::SceneObject* level = game::TemplateReferenceExtender::SafeInstantiate(
        engine::AssetReference{"Prefabs/Levels/1.1"}, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->GetComponent<game::AssetReleaseOnDestroy>()->Activated);
    EXPECT_TRUE(engine::AssetStore::IsInstance(level));
    // Destroying the object is all the caller does; the instance goes back to the store as a
    // consequence.
    engine::Object::DestroyImmediate(level);
    EXPECT_EQ(engine::AssetStore::Current().Calls().back(), "ReleaseInstance(1.1)");
    EXPECT_EQ(
        game::TemplateReferenceExtender::SafeInstantiate(engine::AssetReference{"Prefabs/None"}, nullptr),
        nullptr);
}

TEST_F(GameUtilsTest, SmallComponentsDoTheirOneThing) {
    auto* root = engine::SceneObject::Create("Rocks");
    auto* rock = engine::SceneObject::Create("Rock", root->transform());
    auto* renderer = rock->AddComponent<engine::MeshRenderer>();
    root->AddComponent<game::CombineMeshes>();
    rock->AddComponent<game::DebugObjectEnable>();
    Step();
    EXPECT_EQ(engine::StaticBatchingUtility::BatchRoot(renderer), root);
    rock->SetActive(false);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Rock Enabled | id:"));
    EXPECT_TRUE(Logged(engine::LogType::Log, " | hierarchy:Rocks/Rock"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Rock Disabled | id:"));

    game::OStopwatch::AddStep("start");
    StepSeconds(0.5f);
    game::OStopwatch::AddStep("half");
    ASSERT_EQ(game::OStopwatch::Steps().size(), 2u);
    EXPECT_NEAR(game::OStopwatch::Steps()[1].first, 0.5f, 0.02f);

    // Nothing was spawned in this case, so this covers clearing when there is nothing to clear.
    game::PoolableObject::UnspawnAll();
    EXPECT_TRUE(game::PoolableObject::SpawnedObjects().empty());
}

} // namespace game_utils_test
