/*
 * Checks requests to the asset store for templates, instances and scenes, against content files
 * the fixture writes for each test. A request normally waits for the next frame, while
 * WaitForCompletion carries it out at once, even from inside another object's Awake. The small
 * behaviours here are named in the templates and run during instantiation, to release their own
 * object or wait for another request at that awkward moment.
 */
#include "engine/platform/AssetStore.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace asset_store_test {

// Releases its own instance as it is created, as a duplicate of a single object does.
class SelfReleasing : public engine::Behaviour {
    ENGINE_OBJECT(SelfReleasing, engine::Behaviour)
protected:
    // Awake runs before the request has handed out its result, so the store must already know the
    // object as its instance here. The answer is kept for the test to read later.
    void Awake() override { released = engine::AssetStore::ReleaseInstance(sceneObject()); }

public:
    bool released = false;
};
// Registration lets a template name the type as a string, as Single.json does.
ENGINE_REGISTER_TYPE(SelfReleasing)

// Waits, as it is created, for a request made before it.
class Waiter : public engine::Behaviour {
    ENGINE_OBJECT(Waiter, engine::Behaviour)
protected:
    void Awake() override {
        if (awaited) awaited->WaitForCompletion();
    }

public:
    // Static because the store creates the component from a template, which leaves the test no
    // instance to set up beforehand. The test must reset it, or later waiters would see the old
    // request.
    static inline std::shared_ptr<engine::AssetStoreRequest> awaited;
};
ENGINE_REGISTER_TYPE(Waiter)

// As it is created, makes a crate of its own, then releases itself.
class Nester : public engine::Behaviour {
    ENGINE_OBJECT(Nester, engine::Behaviour)
protected:
    void Awake() override {
        // The inner instance is finished before the outer one is released, so the store must still
        // recognise the outer one after a nested creation.
        engine::AssetStore::InstantiateAsync(engine::AssetReference{"Prefabs/Crate"})->WaitForCompletion();
        released = engine::AssetStore::ReleaseInstance(sceneObject());
    }

public:
    bool released = false;
};
ENGINE_REGISTER_TYPE(Nester)

using engine::AssetReference;
using engine::AssetStore;
using Status = engine::AssetStoreRequest::Status;

class AssetStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Prefabs/Crate.json",
                     R"({"template": {"name": "Crate", "children": [{"name": "Lid"}]}})");
        // Valid JSON, but "Nope" is not a registered component type. Making a request for it
        // succeeds; carrying it out fails.
        WriteContent("Prefabs/Broken.json",
                     R"({"template": {"name": "Broken", "components": [{"type": "Nope"}]}})");
        WriteContent("Prefabs/Single.json",
                     R"({"template": {"name": "Single", "components": [{"type": "SelfReleasing"}]}})");
        WriteContent("Prefabs/Waiter.json",
                     R"({"template": {"name": "Waiter", "components": [{"type": "Waiter"}]}})");
        WriteContent("Prefabs/Nester.json",
                     R"({"template": {"name": "Nester", "components": [{"type": "Nester"}]}})");
        WriteContent("Scenes/Next.json", R"({"scene": {"objects": [{"name": "Ground"}]}})");
        WriteContent("Scenes/Bad.json", R"({"scene": {"objects": [{"components": [{"type": "Nope"}]}]}})");
        UseOwnContent();
    }
};

TEST_F(AssetStoreTest, InstantiatesOnTheNextFrameOrAtOnceWhenWaitedFor) {
    auto request = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Crate"});
    EXPECT_TRUE(request->IsValid());
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetStatus(), Status::Succeeded);
    auto* crate = dynamic_cast<engine::SceneObject*>(request->Result());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform()->ChildCount(), 1u);
    EXPECT_TRUE(AssetStore::IsInstance(crate));

    auto blocking = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Crate"});
    EXPECT_NE(blocking->WaitForCompletion(), nullptr);
    EXPECT_TRUE(blocking->IsDone());
    auto* root = AssetStore::LoadAssetAsync(AssetReference{"Prefabs/Crate"})->WaitForCompletion();
    EXPECT_TRUE(dynamic_cast<engine::SceneObject*>(root)->IsTemplate()) << "a load gives the template itself";
}

// The waiter is first in the queue, and its Awake completes the crate's request while that is
// still queued for the same frame. The frame must then skip it, or there would be two crates.
TEST_F(AssetStoreTest, ARequestWaitedForWhileTheFrameRunsTheOthersIsMadeOnce) {
    auto waiter = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Waiter"});
    auto crate = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Crate"});
    Waiter::awaited = crate;
    Step();
    Waiter::awaited.reset();
    ASSERT_TRUE(waiter->IsDone());
    ASSERT_TRUE(crate->IsDone());
    std::size_t crates = 0;
    // rfind with position 0 matches only at the start, so a name with something added after
    // "Crate" counts as well. Each match adds 1.
    for (engine::Transform* transform : engine::Object::FindObjectsByType<engine::Transform>())
        crates += transform->sceneObject()->Name().rfind("Crate", 0) == 0;
    EXPECT_EQ(crates, 1u);
    EXPECT_EQ(std::count(AssetStore::Current().Calls().begin(), AssetStore::Current().Calls().end(),
                         "InstantiateAsync(Prefabs/Crate)"),
              1);
}

TEST_F(AssetStoreTest, ReleasesOnlyItsOwnInstancesAndNeverTwice) {
    auto* crate = dynamic_cast<engine::SceneObject*>(
        AssetStore::InstantiateAsync(AssetReference{"Prefabs/Crate"})->WaitForCompletion());
    // The references turn false once their object is gone. The raw pointer can be passed a second
    // time below because the object is only removed by CollectDestroyed.
    engine::Ref<engine::SceneObject> released(crate);
    engine::Ref<engine::SceneObject> stranger(engine::SceneObject::Create("Stranger"));
    EXPECT_FALSE(AssetStore::ReleaseInstance(stranger.Get()));
    EXPECT_TRUE(AssetStore::ReleaseInstance(crate));
    EXPECT_FALSE(AssetStore::ReleaseInstance(crate));
    engine->CollectDestroyed();
    EXPECT_FALSE(released);
    EXPECT_TRUE(stranger);
}

TEST_F(AssetStoreTest, AnInstanceCanReleaseItselfAsItIsCreated) {
    auto* single = dynamic_cast<engine::SceneObject*>(
        AssetStore::InstantiateAsync(AssetReference{"Prefabs/Single"})->WaitForCompletion());
    // The result is not null although the object has released itself: it stays readable until the
    // next step removes it.
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->GetComponent<SelfReleasing>()->released);
    EXPECT_FALSE(AssetStore::IsInstance(single));
    engine::Ref<engine::SceneObject> ref(single);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(AssetStore::ReleaseInstance(engine::SceneObject::Create("Other")));

    auto* nester = dynamic_cast<engine::SceneObject*>(
        AssetStore::InstantiateAsync(AssetReference{"Prefabs/Nester"})->WaitForCompletion());
    ASSERT_NE(nester, nullptr);
    EXPECT_TRUE(nester->GetComponent<Nester>()->released) << "also after an instance made in between";
    EXPECT_FALSE(AssetStore::IsInstance(nester));
    engine::Ref<engine::SceneObject> nested(nester);
    Step();
    EXPECT_FALSE(nested);
}

TEST_F(AssetStoreTest, AnUnknownPathIsAnInvalidRequestWithAnErrorNamingIt) {
    // An invalid request is done from the start, with a null result, so callers need no step and
    // get no exception.
    auto request = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Nothing"});
    EXPECT_FALSE(request->IsValid());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->WaitForCompletion(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "'Prefabs/Nothing'")) << AllLogs();
    EXPECT_FALSE(AssetStore::LoadSceneAsync(AssetReference{"Prefabs/Crate"})->IsValid())
        << "a scene's path is under Scenes/";
}

struct Holder {
    AssetReference level;
    static void DeclareFields(engine::FieldSet<Holder>& f) { f.Add("level", &Holder::level); }
};

TEST_F(AssetStoreTest, ContentNamesItsReferencesAsPathsThatMustExist) {
    Holder holder;
    engine::FromJson(engine::Json::parse(R"({"level": "Prefabs/Crate"})"), holder, "Data/Holder.json");
    EXPECT_EQ(holder.level.path, "Prefabs/Crate");
    EXPECT_EQ(engine::ToJson(holder).dump(), R"({"level":"Prefabs/Crate"})");
    engine::FromJson(engine::Json::parse(R"({"level": null})"), holder);
    EXPECT_FALSE(holder.level.RuntimeKeyIsValid());
    // Written as try and catch, not EXPECT_THROW, because the message must name both the file and
    // the field.
    try {
        engine::FromJson(engine::Json::parse(R"({"level": "Prefabs/Gone"})"), holder, "Data/Holder.json");
        ADD_FAILURE() << "a missing template was accepted";
    } catch (const engine::ContentException& e) {
        EXPECT_NE(std::string(e.what()).find("Data/Holder.json: level:"), std::string::npos) << e.what();
    }
}

TEST_F(AssetStoreTest, MalformedContentFailsNamingTheFile) {
    auto request = AssetStore::InstantiateAsync(AssetReference{"Prefabs/Broken"});
    EXPECT_THROW(request->WaitForCompletion(), engine::ContentException);
    EXPECT_EQ(request->GetStatus(), Status::Failed);
    EXPECT_NE(request->Error().find("Prefabs/Broken"), std::string::npos) << request->Error();
    // Only a scene's broken content is kept in SceneContentError. The template's failure stays
    // with its request and is thrown to whoever waits; the scene's failure, met during Step, is
    // not thrown.
    EXPECT_FALSE(AssetStore::Current().SceneContentError());

    auto scene = AssetStore::LoadSceneAsync(AssetReference{"Scenes/Bad"});
    Step();
    EXPECT_EQ(scene->GetStatus(), Status::Failed);
    ASSERT_TRUE(AssetStore::Current().SceneContentError());
    EXPECT_NE(AssetStore::Current().SceneContentError()->find("Scenes/Bad.json"), std::string::npos);
}

TEST_F(AssetStoreTest, LoadsAScenePerItsModePriorityAndActivation) {
    // The arguments after the mode hold back activation and set priority 5. Once allowed, the
    // scene joins the one already open, which makes two.
    auto held =
        AssetStore::LoadSceneAsync(AssetReference{"Scenes/Next"}, engine::LoadSceneMode::Additive, false, 5);
    Step(3);
    EXPECT_FALSE(held->IsDone()) << "held back until activation is allowed";
    held->SetAllowSceneActivation(true);
    Step();
    ASSERT_TRUE(held->IsDone());
    EXPECT_EQ(held->SceneResult()->Name(), "Next");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);

    // The defaults are Single, activate and priority 100, as the recorded call shows. Single mode
    // replaces both open scenes, so the count goes from 2 to 1.
    auto single = AssetStore::LoadSceneAsync(AssetReference{"Scenes/Next"});
    Step();
    EXPECT_EQ(single->GetStatus(), Status::Succeeded);
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_EQ(AssetStore::Current().Calls().back(), "LoadSceneAsync(Scenes/Next, Single, activate, 100)");
}

} // namespace asset_store_test
