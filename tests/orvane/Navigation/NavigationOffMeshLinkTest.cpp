/*
 * Runs off-mesh link crossings end to end: a walker on one of two separated floors is sent to the
 * other, and the link's routine has to carry it over the gap. The fixture builds the mesh first,
 * then a link with two trigger ends, then the walker. The first two tests step frames until the
 * link has the walker, then check how often the exit callback ran and where the walker ended up.
 * The `exits` and `fail` fields of the link are how a test talks to the routine. The last test
 * makes its own link without ends.
 */
#include "orvane/Navigation/NavigationOffMeshLink.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicCharacterMover.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/MovementComponentNavigator.h"
#include "orvane/Navigation/Navigation.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;
using orvane::MovementComponentNavigator;
using orvane::Navigation;
using orvane::Navigator;
using testing_support::MakeFloor;

namespace navigation_off_mesh_link_test {

// Floats the navigator straight across, without gravity.
class FloatLink : public orvane::NavigationOffMeshLink {
    ENGINE_OBJECT(FloatLink, orvane::NavigationOffMeshLink)
public:
    int exits = 0;
    bool fail = false;

    // The exit position and `fail` are read when the crossing starts and passed by value, so the
    // suspended coroutine works on its own copies and later changes do not reach it.
    Routine OnLinkEnteredCoroutine(Navigator* navigator, Transform*, Transform* exit) override {
        return Float(navigator, exit->Position(), fail);
    }
    void OnLinkExited(Navigator* navigator, Transform*, Transform*) override {
        // Gravity comes back here and not at the end of the routine, because a cancelled or
        // throwing routine never gets past its loop.
        ++exits;
        navigator->SetUseGravity(true);
    }

private:
    static Routine Float(Navigator* navigator, Vector3 exit, bool fail) {
        navigator->SetUseGravity(false);
        // The gap has no mesh to path over, so this is a straight move; the first test expects
        // path finding to be off while it lasts.
        navigator->MoveTo(exit, false);
        // Thrown after gravity is off and the move has begun, so a failure leaves real state for
        // the exit to undo.
        if (fail) throw std::runtime_error("blown away");
        while (navigator->IsMoving())
            co_yield Routines::NextFrame();
    }
};
ENGINE_REGISTER_TYPE(FloatLink)

// Two floors with a gap between z = 5 and z = 6; the link's ends are triggers on either side.
class NavigationOffMeshLinkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* level = SceneObject::Create("Level")->transform();
        MakeFloor(10, 10, 0, 0, level);
        // Centred on z = 11 with a depth of 10, this floor starts at 11 - 5 = 6, and the goal at z
        // = 12 lies on it.
        MakeFloor(10, 10, 0, 11, level);
        Navigation::Instance()->Build(level, LayerMask::Everything());

        auto* object = SceneObject::Create("Link");
        // Kept inactive until both ends are set, since a link that starts up without them destroys
        // itself, as the last test shows.
        object->SetActive(false);
        auto* offMeshLink = object->AddComponent<OffMeshLink>();
        // The triggers are 0.6 deep, so they cover z = 4.3 to 4.9 and 6.1 to 6.7, each wholly on
        // its own floor.
        offMeshLink->SetStartTransform(End("Start", 4.6f));
        offMeshLink->SetEndTransform(End("End", 6.4f));
        link = object->AddComponent<FloatLink>();
        object->SetActive(true);

        auto* walkerObject = SceneObject::Create("Walker");
        walkerObject->AddComponent<KinematicCharacterMover>();
        walker = walkerObject->AddComponent<MovementComponentNavigator>();
        // Slow enough to be checked (every 0.5 s) before it reaches the edge.
        walker->SetMoveSpeed(1);
        goal = SceneObject::Create("Goal")->transform();
        goal->SetPosition({0, 0, 12});
    }

    Transform* End(const char* name, float z) {
        auto* end = SceneObject::Create(name);
        end->transform()->SetPosition({0, 0, z});
        auto* trigger = end->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({2, 2, 0.6f});
        return end->transform();
    }

    FloatLink* link = nullptr;
    MovementComponentNavigator* walker = nullptr;
    Transform* goal = nullptr;
};

TEST_F(NavigationOffMeshLinkTest, TakesOverNavigatorsWhosePathsGoThroughIt) {
    std::vector<bool> changes;
    walker->CurrentOffMeshLinkChanged.Subscribe([&](bool has) { changes.push_back(has); });
    walker->MoveTo(goal, true);
    bool crossed = false;
    for (int frame = 0; frame < 600 && !crossed; ++frame) {
        Step();
        crossed = walker->CurrentOffMeshLink() == link;
    }
    ASSERT_TRUE(crossed);
    EXPECT_TRUE(link->IsCrossing(walker));
    EXPECT_FALSE(walker->UsesPathfinding()) << "taken over";
    // From the near end at z = 4.6 to the goal at 12 is 7.4 units, which at speed 1 fits into nine
    // seconds.
    StepSeconds(9);
    EXPECT_EQ(link->exits, 1);
    EXPECT_EQ(walker->CurrentOffMeshLink(), nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_LT(Vector3::Distance(walker->Position(), goal->Position()), 0.2f) << "sent on to its target";
}

TEST_F(NavigationOffMeshLinkTest, ACancelledOrFailedCrossingEndsAtTheExit) {
    for (const bool fail : {false, true}) {
        link->exits = 0;
        link->fail = fail;
        // Both passes share one walker and the first leaves it near z = 6.4, so it is put back on
        // the first floor.
        walker->WarpTo(Vector3(0, 0, 0), Quaternion::Identity(), false);
        Step(2, Time::FixedDeltaTime());
        walker->MoveTo(Vector3(0, 0, 12), true);
        bool crossing = false;
        for (int frame = 0; frame < 600 && !crossing; ++frame) {
            Step();
            // A routine that throws at once can begin and end within a single step, where
            // IsCrossing would miss it; the exit count, reset for each pass, still shows it.
            crossing = link->IsCrossing(walker) || link->exits > 0;
        }
        ASSERT_TRUE(crossing) << fail;
        if (!fail) walker->TryCancelCurrentOffMeshLink();
        StepSeconds(0.2f);
        EXPECT_EQ(link->exits, 1) << fail;
        // At speed 1 the walker covers about 0.2 units in this time, far less than the 1.8 between
        // the ends, so only a warp gets it here.
        EXPECT_NEAR(walker->Position().z, 6.4f, 0.3f) << "warped to the exit";
        EXPECT_FALSE(walker->IsMoving());
        // The failing pass comes second, so its message cannot be left over when the cancelled
        // pass checks that there is none.
        EXPECT_EQ(Logged(LogType::Error, "offmeshlink cancelled with exception: blown away"), fail);
    }
}

TEST_F(NavigationOffMeshLinkTest, ALinkWithoutBothEndsDestroysItself) {
    auto* object = SceneObject::Create("Loose");
    object->SetActive(false);
    object->AddComponent<OffMeshLink>();
    object->AddComponent<FloatLink>();
    // The Ref tests false once its object is destroyed, which the raw pointer could not tell.
    const Ref<SceneObject> loose = object;
    object->SetActive(true);
    Step();
    EXPECT_TRUE(Logged(LogType::Warning, "OffMeshLink not connected. Destroying it..."));
    EXPECT_FALSE(loose);
}

} // namespace navigation_off_mesh_link_test
