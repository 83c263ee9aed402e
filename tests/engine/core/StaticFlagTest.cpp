/*
 * Loads a small scene from content and checks that the static mark reaches the scene objects and
 * their copies.
 */
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class StaticFlagTest : public testing_support::EngineTest {};

TEST_F(StaticFlagTest, ContentMarksObjectsStaticAndCopiesKeepTheMark) {
    WriteContent("Scenes/S.json",
                 R"({"scene": {"objects": [{"name": "Rock", "static": true}, {"name": "Hero"}]}})");
    UseOwnContent();
    SceneManager::LoadScene("S");
    SceneObject* rock = SceneObject::Find("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->IsStatic());
    // An object whose content has no "static" key is not static.
    EXPECT_FALSE(SceneObject::Find("Hero")->IsStatic());
    EXPECT_TRUE(Object::Instantiate(rock)->IsStatic());
    // The mark must be a JSON boolean; the number 1 is refused and the load throws.
    WriteContent("Scenes/Bad.json", R"({"scene": {"objects": [{"name": "Rock", "static": 1}]}})");
    EXPECT_THROW(SceneManager::LoadScene("Bad"), ContentException);
}

} // namespace
