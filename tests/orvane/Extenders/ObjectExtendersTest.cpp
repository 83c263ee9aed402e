/*
 * Runs the scene object, component, transform and collider extenders on small object trees built
 * with Make. ExtenderProbe writes its Awake and OnEnable calls to a log shared by the whole group,
 * and the cloning tests read from it whether a clone woke and in what order things happened. The
 * log outlives a single test, so SetUp empties it, and the cloning tests empty it again once their
 * originals exist. The last test records and scripts Random to check points inside a sphere.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "orvane/Extenders/ColliderExtender.h"
#include "orvane/Extenders/ComponentExtender.h"
#include "orvane/Extenders/ObjectExtender.h"
#include "orvane/Extenders/SceneObjectExtender.h"
#include "orvane/Extenders/TransformExtender.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace object_extenders_test {

// The static is created at the first call and returned by reference, so all probes and tests share
// one log.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class ExtenderProbe : public Behaviour {
    ENGINE_OBJECT(ExtenderProbe, Behaviour)
public:
    ExtenderProbe() = default;
    // Awake copies this into its log line, so a text set by an initialiser shows there only if the
    // initialiser ran first.
    std::string note;

protected:
    void Awake() override { Log().push_back("Awake " + sceneObject()->Name() + " " + note); }
    void OnEnable() override { Log().push_back("OnEnable " + sceneObject()->Name()); }
};
ENGINE_REGISTER_TYPE(ExtenderProbe)

class ObjectExtendersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log().clear();
    }
    static SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

TEST_F(ObjectExtendersTest, PathsAndChildTests) {
    // Created before Root so that Root is the second object at the top level and its index path
    // starts with 1, not 0.
    SceneObject* first = Make("First");
    SceneObject* root = Make("Root");
    SceneObject* mid = Make("Mid", root);
    SceneObject* leaf = Make("Leaf", mid);
    SceneObject* other = Make("Other");
    (void)first;
    EXPECT_EQ(TransformExtender::GetFullPath(leaf->transform()), "Root/Mid/Leaf");
    EXPECT_EQ(TransformExtender::GetFullPath(root->transform()), "Root");
    EXPECT_EQ(TransformExtender::GetFullPathIndexes(leaf->transform()), "1/0/0");
    // A transform relative to itself gives an empty path, whereas an object that is not among its
    // ancestors gives no value at all, so callers can tell the two apart.
    EXPECT_EQ(TransformExtender::GetRelativePath(leaf->transform(), leaf->transform()), "");
    EXPECT_EQ(TransformExtender::GetRelativePath(leaf->transform(), root->transform()), "Mid/Leaf");
    EXPECT_EQ(TransformExtender::GetRelativePath(leaf->transform()), "Root/Mid/Leaf");
    EXPECT_EQ(TransformExtender::GetRelativePath(leaf->transform(), other->transform()), std::nullopt);

    EXPECT_FALSE(TransformExtender::HasActiveChild(leaf->transform()));
    // Mid is now inactive in the scene through its parent, but its own flag is still set, and that
    // flag is what counts.
    root->SetActive(false);
    EXPECT_TRUE(TransformExtender::HasActiveChild(root->transform())) << "own flags only";
    mid->SetActive(false);
    EXPECT_FALSE(TransformExtender::HasActiveChild(root->transform()));

    leaf->transform()->SetPosition({1, 2, 3});
    const TR tr = TransformExtender::ToTR(leaf->transform());
    EXPECT_EQ(tr.first, Vector3(1, 2, 3));
    EXPECT_EQ(ComponentExtender::GetFullPath(leaf->transform()), "Root/Mid/Leaf");
}

TEST_F(ObjectExtendersTest, LookupsByObjectName) {
    SceneObject* root = Make("Root");
    auto* own = root->AddComponent<ExtenderProbe>();
    SceneObject* a = Make("Item", root);
    a->AddComponent<ExtenderProbe>();
    // A second object of the same name, switched off below, separates searches that include
    // inactive objects from those that don't.
    SceneObject* hidden = Make("Item", root);
    hidden->AddComponent<ExtenderProbe>();
    hidden->SetActive(false);
    SceneObject* b = Make("ItemLong", a);
    b->AddComponent<ExtenderProbe>();
    SceneObject* plain = Make("Plain", root);
    (void)plain;

    EXPECT_EQ(ComponentExtender::GetComponentInChildrenByName<ExtenderProbe>(own, "Item"),
              a->GetComponent<ExtenderProbe>());
    EXPECT_EQ(ComponentExtender::GetComponentInChildrenByName<ExtenderProbe>(own, "item"), nullptr)
        << "ordinal";
    EXPECT_EQ(ComponentExtender::GetComponentsInChildrenByName<ExtenderProbe>(own, "Item").size(), 1u);
    EXPECT_EQ(ComponentExtender::GetComponentsInChildrenByName<ExtenderProbe>(own, "Item", true).size(), 2u);
    // The prefix matches Item and the deeper ItemLong; the inactive Item is left out by default,
    // hence two.
    EXPECT_EQ(ComponentExtender::GetComponentsInChildrenByNameStartsWith<ExtenderProbe>(own, "Item").size(),
              2u);
    // The search begins at the object itself, so the probe of ItemLong is found before that of its
    // parent. Plain has none and the search climbs to Root.
    EXPECT_EQ(ComponentExtender::GetComponentInParent<ExtenderProbe>(b->transform()),
              b->GetComponent<ExtenderProbe>());
    EXPECT_EQ(ComponentExtender::GetComponentInParent<ExtenderProbe>(plain->transform()), own);

    // The list starts with one entry to show that the call appends without clearing. The inactive
    // child is included, and ItemLong is left out because it is a grandchild.
    std::vector<ExtenderProbe*> results{own};
    ComponentExtender::GetComponentsInFirstChildrenOnly(own, results);
    EXPECT_EQ(results, (std::vector<ExtenderProbe*>{own, a->GetComponent<ExtenderProbe>(),
                                                    hidden->GetComponent<ExtenderProbe>()}))
        << "direct children only, appended";
}

TEST_F(ObjectExtendersTest, InactiveClonesLeaveTheOriginalAsItWas) {
    SceneObject* active = Make("Active");
    auto* tagged = active->AddComponent<ExtenderProbe>();
    Log().clear();
    // Cloning a component clones its whole scene object, so the clone's active flag is read
    // through sceneObject.
    ExtenderProbe* clone = ComponentExtender::InstantiateInactive(tagged);
    ASSERT_NE(clone, tagged);
    EXPECT_FALSE(clone->sceneObject()->ActiveSelf());
    EXPECT_TRUE(active->ActiveSelf());
    ExtenderProbe* placed =
        ComponentExtender::InstantiateInactive(tagged, Vector3(5, 0, 0), Quaternion::Identity());
    EXPECT_EQ(placed->transform()->Position(), Vector3(5, 0, 0));
    EXPECT_FALSE(placed->sceneObject()->ActiveSelf());

    SceneObject* inactive = Make("Inactive");
    auto* sleeping = inactive->AddComponent<ExtenderProbe>();
    // An original that was inactive before the call must not come out of it switched on.
    inactive->SetActive(false);
    EXPECT_FALSE(ComponentExtender::InstantiateInactive(sleeping)->sceneObject()->ActiveSelf());
    EXPECT_FALSE(inactive->ActiveSelf());
    for (const std::string& line : Log())
        EXPECT_EQ(line.find("(Clone)"), std::string::npos) << "no clone woke: " << line;

    auto* found = SceneObjectExtender::GetOrAddComponent<ExtenderProbe>(active);
    EXPECT_EQ(found, tagged);
    // There is no collider yet, so this call adds one; the count below shows that it was added
    // just once.
    EXPECT_NE(SceneObjectExtender::GetOrAddComponent<BoxCollider>(active), nullptr);
    EXPECT_EQ(active->GetComponents<BoxCollider>().size(), 1u);
}

TEST_F(ObjectExtendersTest, InitialisationRunsBeforeTheCloneWakes) {
    SceneObject* parent = Make("Parent");
    SceneObject* original = Make("Thing");
    auto* tagged = original->AddComponent<ExtenderProbe>();
    // Drops the lines from the original's own creation, so the exact comparison below sees only
    // what the instantiation causes.
    Log().clear();
    ExtenderProbe* clone = ObjectExtender::Instantiate<ExtenderProbe>(
        tagged, parent->transform(), false, [&](ExtenderProbe* copy) {
            // The callback gets the clone while it is still inactive, before its Awake has run, so
            // fields set here are in place when it wakes.
            EXPECT_FALSE(copy->sceneObject()->ActiveSelf());
            copy->note = "ready";
            Log().push_back("init");
        });
    EXPECT_EQ(clone->transform()->Parent(), parent->transform());
    EXPECT_TRUE(clone->sceneObject()->ActiveSelf());
    EXPECT_TRUE(original->ActiveSelf());
    // The original comes back first, then the clone wakes, already initialised.
    EXPECT_EQ(Log(), (std::vector<std::string>{"init", "OnEnable Thing", "Awake Thing(Clone) ready",
                                               "OnEnable Thing(Clone)"}));

    // A clone takes over the active state of its original, so here nothing is switched on after
    // the callback has run.
    original->SetActive(false);
    SceneObject* sleeping = ObjectExtender::Instantiate<SceneObject>(
        original, nullptr, false, [](SceneObject* copy) { EXPECT_FALSE(copy->ActiveSelf()); });
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_FALSE(original->ActiveSelf());
}

TEST_F(ObjectExtendersTest, RandomColliderPointsLieInTheCollider) {
    SceneObject* ball = Make("Ball");
    // With a radius of 0.5 around x = 10 the draws for x start at 9.5, while those for y start at
    // -0.5.
    ball->transform()->SetPosition({10, 0, 0});
    auto* sphere = ball->AddComponent<SphereCollider>();
    Random::StartRecording();
    for (int i = 0; i < 50; ++i) {
        const Vector3 point = ColliderExtender::RandomPoint(sphere);
        // The small tolerance covers float rounding for points on the surface.
        EXPECT_LE(Vector3::Distance(point, Vector3(10, 0, 0)), 0.5f + 1e-5f);
    }
    const auto draws = Random::StopRecording();
    // Fifty points at three draws each make 150, so a point outside the sphere is not thrown away
    // and drawn again.
    ASSERT_EQ(draws.size(), 150u);
    EXPECT_EQ(draws[0].min, 9.5);
    EXPECT_EQ(draws[1].min, -0.5) << "x, then y, then z";
    // A corner draw lands on the sphere's surface.
    Random::Script({10.5, 0.5, 0.5});
    // The scripted corner lies about 0.87 from the centre, outside the radius of 0.5, and is
    // pulled back to the surface.
    const Vector3 corner = ColliderExtender::RandomPoint(sphere);
    EXPECT_NEAR(Vector3::Distance(corner, Vector3(10, 0, 0)), 0.5f, 1e-5f);
}

} // namespace object_extenders_test
