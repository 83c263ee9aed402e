/*
 * Tests how a singleton finds or creates its one instance, and two small helpers that look up
 * components and resources. Instance takes a placed active object if there is one, and otherwise
 * creates an object or uses a template from content, depending on the type's options. Set-up
 * through OnAwake must happen once, whether the engine's creation hook or a call to Instance comes
 * first. The test types share one counter of OnAwake calls, which the fixture resets before each
 * test. Registrations must also end with the object or with the engine.
 */
#include "orvane/Utils/Singleton.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneManager.h"
#include "engine/globalization/CultureInfo.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Utils/CachedComponent.h"
#include "orvane/Utils/LazyResource.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace singleton_test {

// Shared by Counter, Kept and TemplateOwn, so a test that mixed these types would see their sum.
int awakes = 0;

class Counter : public orvane::Singleton<Counter> {
    ENGINE_OBJECT(Counter, orvane::Singleton<Counter>)
protected:
    void OnAwake() override { ++awakes; }
};

// Chosen for the culture test: its name contains the letter i twice, and Turkish upper-cases that
// letter differently.
class Notifier : public orvane::Singleton<Notifier> {
    ENGINE_OBJECT(Notifier, orvane::Singleton<Notifier>)
};

// Comes from a template: the type name in upper case leads to Prefabs/(KEPT), and the instance
// made from it outlives scene loads.
class Kept : public orvane::Singleton<Kept> {
    ENGINE_OBJECT(Kept, orvane::Singleton<Kept>)
public:
    static constexpr orvane::SingletonOptionsAttribute SingletonOptions{"", true};
    bool UseDontDestroyOnLoad() const override { return true; }

protected:
    void OnAwake() override { ++awakes; }
};

class TemplateOwn : public orvane::Singleton<TemplateOwn> {
    ENGINE_OBJECT(TemplateOwn, orvane::Singleton<TemplateOwn>)
public:
    // The name given here replaces the type name in the template path, so "own" leads to
    // Prefabs/(OWN) and not to (TEMPLATEOWN).
    static constexpr orvane::SingletonOptionsAttribute SingletonOptions{"own", true};
    bool UseDontDestroyOnLoad() const override { return true; }
    // Makes the component on the template itself the instance, with no clone. UseDontDestroyOnLoad
    // is also true, so the test can show that a template is not moved to another scene.
    bool DontInstantiate() const override { return true; }

protected:
    void OnAwake() override { ++awakes; }
};

// Reads the singleton from its own creation hook.
class Reader : public engine::Behaviour {
    ENGINE_OBJECT(Reader, engine::Behaviour)
public:
    Counter* seen = nullptr;
    // -1 means that Awake has not run yet, since a real count is never negative.
    int awakesSeen = -1;

protected:
    void Awake() override {
        seen = Counter::Instance();
        awakesSeen = awakes;
    }
};

class Marker : public engine::Behaviour {
    ENGINE_OBJECT(Marker, engine::Behaviour)
};

class Holder : public engine::Behaviour {
    ENGINE_OBJECT(Holder, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Holder>& f) { f.Add("_icon", &Holder::_icon); }
    orvane::LazyResource<engine::SceneObject> _icon;
};

// The template content below refers to Kept and TemplateOwn by these type names.
ENGINE_REGISTER_TYPE(Counter)
ENGINE_REGISTER_TYPE(Notifier)
ENGINE_REGISTER_TYPE(Kept)
ENGINE_REGISTER_TYPE(TemplateOwn)
ENGINE_REGISTER_TYPE(Reader)
ENGINE_REGISTER_TYPE(Marker)
ENGINE_REGISTER_TYPE(Holder)

} // namespace singleton_test

namespace {

using engine::SceneObject;
using namespace singleton_test;

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        awakes = 0;
    }
    void TearDown() override {
        // The culture outlives a single test, so the Turkish setting has to be undone here or
        // later tests would get other object names.
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::InvariantCulture());
        EngineTest::TearDown();
    }
};

TEST_F(SingletonTest, ReadFromACreationHookGetsThePlacedObjectSetUpOnce) {
    auto* scene = SceneObject::Create("Scene");
    // An inactive parent holds back both creation hooks until SetActive. Reader is created before
    // Placed so that its hook asks for the instance while Placed has not been set up by the engine
    // yet.
    scene->SetActive(false);
    auto* reader = SceneObject::Create("Reader", scene->transform())->AddComponent<Reader>();
    auto* placed = SceneObject::Create("Placed", scene->transform())->AddComponent<Counter>();
    EXPECT_FALSE(Counter::HasInstance());

    scene->SetActive(true);
    EXPECT_EQ(reader->seen, placed);
    EXPECT_EQ(reader->awakesSeen, 1) << "OnAwake ran before Instance returned";
    EXPECT_EQ(awakes, 1) << "the engine's own creation hook does not set it up again";
    EXPECT_EQ(Counter::Instance(), placed);
}

TEST_F(SingletonTest, CreatesAnObjectNamedAfterTheTypeWhenNoneIsActive) {
    auto* inactive = SceneObject::Create("Inactive");
    inactive->SetActive(false);
    // The component sits on an inactive object, so it neither registers itself nor is found by the
    // lookup, and a new object has to be made.
    inactive->AddComponent<Counter>();

    Counter* counter = Counter::Instance();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter->sceneObject(), inactive);
    EXPECT_EQ(counter->sceneObject()->Name(), "(COUNTER)");
    EXPECT_EQ(awakes, 1);
    EXPECT_TRUE(Counter::HasInstance());
    EXPECT_EQ(orvane::Navigation::Instance()->sceneObject()->Name(), "(NAVIGATION)");
}

TEST_F(SingletonTest, TheNameIsUpperCasedByTheCurrentCulture) {
    engine::CultureInfo::SetCurrentCulture("tr-TR");
    // Turkish maps i to the dotted capital U+0130. The escape takes exactly four hex digits, so
    // the F after it is a letter of the name.
    EXPECT_EQ(Notifier::Instance()->sceneObject()->Name(), "(NOT\u0130F\u0130ER)");
}

TEST_F(SingletonTest, ASecondObjectIsDestroyedWholeWithoutSetUp) {
    Counter* first = SceneObject::Create("First")->AddComponent<Counter>();
    auto* second = SceneObject::Create("Second");
    auto* child = SceneObject::Create("Child", second->transform());
    auto* marker = second->AddComponent<Marker>();
    // Adding the component to an active object runs its creation hook at once; the hook finds
    // First registered and destroys the whole object, including the child and the unrelated
    // marker.
    second->AddComponent<Counter>();

    EXPECT_TRUE(second->IsDestroyed()) << "destroyed at once, not at the end of the frame";
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(marker->IsDestroyed());
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(Counter::Instance(), first);
}

TEST_F(SingletonTest, ResolvesAnewAfterTheRegisteredObjectIsDestroyed) {
    Counter* first = Counter::Instance();
    engine::Object::Destroy(first->sceneObject());
    EXPECT_TRUE(Counter::HasInstance()) << "deferred destruction has not happened yet";
    Step();
    EXPECT_FALSE(Counter::HasInstance());

    auto* placed = SceneObject::Create("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    // One set-up for the object that Instance created and one for Placed.
    EXPECT_EQ(awakes, 2);
}

TEST_F(SingletonTest, EngineTeardownLeavesNoRegistration) {
    Counter::Instance();
    Restart();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance()->sceneObject()->Name(), "(COUNTER)");
}

// Adds content for the types that come from templates. The templates' object names differ from
// their file names, so a test can tell which of the two an instance is named after.
class SingletonTemplateTest : public SingletonTest {
protected:
    void SetUp() override {
        SingletonTest::SetUp();
        WriteContent("Prefabs/(KEPT).json",
                     R"({"template": {"name": "KeptTemplate", "components": [{"type": "Kept"}]}})");
        WriteContent("Prefabs/(OWN).json",
                     R"({"template": {"name": "OwnTemplate", "components": [{"type": "TemplateOwn"}]}})");
        WriteContent("Prefabs/Icon.json", R"({"template": {"name": "Icon"}})");
        WriteContent("Scenes/Next.json", R"({"scene": {"objects": [{"name": "Other"}]}})");
        UseOwnContent();
    }
};

TEST_F(SingletonTemplateTest, InstantiatesTheTemplateAndKeepsItAcrossScenes) {
    Kept* kept = Kept::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->sceneObject()->IsTemplate());
    // The name comes from the template's object with the engine's clone suffix, not from the
    // "(KEPT)" path.
    EXPECT_EQ(kept->sceneObject()->Name(), "KeptTemplate(Clone)");
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(kept->sceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());

    // Loading another scene would destroy an ordinary object; this one survives because it was
    // moved to the scene kept across loads.
    engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(engine::IsAlive(kept));
    EXPECT_EQ(Kept::Instance(), kept);
}

TEST_F(SingletonTemplateTest, DontInstantiateRegistersTheTemplatesOwnComponent) {
    TemplateOwn* own = TemplateOwn::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->sceneObject()->IsTemplate());
    EXPECT_EQ(own->sceneObject()->GetScene(), nullptr) << "not moved to the scene kept across loads";
    // The engine runs no creation hook on a template, so this single call came from Instance.
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(TemplateOwn::Instance(), own);

    Restart();
    EXPECT_FALSE(TemplateOwn::HasInstance()) << "no hook runs on a template; the registration still ends";
}

TEST_F(SingletonTemplateTest, AMissingTemplateRaisesAndRegistersNothing) {
    // The file still exists but no longer carries a Kept component, so a template without the
    // expected component must raise too.
    WriteContent("Prefabs/(KEPT).json", R"({"template": {"name": "KeptTemplate"}})");
    Restart();
    EXPECT_THROW(Kept::Instance(), engine::InvalidOperationException);
    EXPECT_FALSE(Kept::HasInstance());
}

TEST_F(SingletonTemplateTest, LazyResourceLoadsItsPathOnEachRequest) {
    // The holder is built directly, without a scene, and its resource field is filled from JSON
    // below.
    Holder holder;
    orvane::LazyResource<SceneObject>& icon = holder._icon;
    EXPECT_EQ(icon.Get(), nullptr) << "no path set";
    engine::FromJson(engine::Json::parse(R"({"_objectPath": "Prefabs/Icon"})"), icon);
    EXPECT_EQ(icon.ObjectName(), "Icon");
    // Uses the implicit conversion to a pointer, which has to load just as Get does.
    SceneObject* loaded = icon;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Icon");
    EXPECT_EQ(icon.Get(), loaded);

    // The fixture writes nothing at this path, so the name must come from the last path segment
    // alone.
    engine::FromJson(engine::Json::parse(R"({"_objectPath": "Sprites/Icons/coin"})"), icon);
    EXPECT_EQ(icon.ObjectName(), "coin");
}

using CachedComponentTest = SingletonTest;

TEST_F(CachedComponentTest, CachesTheFirstResultEvenWhenEmpty) {
    auto* object = SceneObject::Create("Object");
    orvane::CachedComponent<Marker> cached;
    EXPECT_FALSE(cached.HasValue());
    EXPECT_EQ(cached.Get(object), nullptr);
    // HasValue says that a lookup was made, not that it found anything.
    EXPECT_TRUE(cached.HasValue());
    object->AddComponent<Marker>();
    EXPECT_EQ(cached.Get(object), nullptr) << "the empty result is kept";

    orvane::CachedComponent<Marker> fresh;
    Marker* marker = fresh.Get(object);
    ASSERT_NE(marker, nullptr);
    orvane::CachedComponent<Marker> copy = fresh;
    EXPECT_EQ(copy.Get(SceneObject::Create("Elsewhere")), marker) << "a copy carries the cache";
}

TEST_F(CachedComponentTest, LookupsInTheHierarchyAndAdding) {
    auto* parent = SceneObject::Create("Parent");
    auto* child = SceneObject::Create("Child", parent->transform());
    auto* marker = child->AddComponent<Marker>();
    // Each lookup uses a fresh temporary, because a reused cache would return its first result
    // whatever object is passed.
    EXPECT_EQ(orvane::CachedComponent<Marker>().GetInChildren(parent), marker);
    EXPECT_EQ(orvane::CachedComponent<Marker>().GetInParent(parent), nullptr);
    EXPECT_EQ(orvane::CachedComponent<Marker>().GetInParent(child), marker);

    orvane::CachedComponent<Marker> adding;
    EXPECT_EQ(adding.GetOrAdd(child), marker) << "adds only when the lookup fails";
    orvane::CachedComponent<engine::Behaviour> byDefault;
    // The cache is typed for the base class while the call names the type to add. The parent has
    // no behaviour yet, so a Marker is added.
    engine::Behaviour* added = byDefault.GetOrAdd<Marker>(parent);
    EXPECT_NE(dynamic_cast<Marker*>(added), nullptr);
    EXPECT_EQ(parent->GetComponent<Marker>(), added);
}

} // namespace
