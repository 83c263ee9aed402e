/*
 * Checks how a position group hands its places to navigators, takes them back and chooses among
 * the free ones. MakeGroup creates an inactive group with a child object for each point, writes
 * the settings as content fields and then activates it; the children stay in `placeObjects` to be
 * compared with the waypoints handed out. The tests add recording navigators, which count their
 * stops and keep the points they were told to look at. A test that makes several groups has to
 * clear `placeObjects` in between, because the places are wired from that list.
 */
#include "orvane/Navigation/NavigationPositionGroup.h"

#include "RecordingNavigator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "orvane/Navigation/Navigation.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using navigation_test_support::RecordingNavigator;
using Group = orvane::NavigationPositionGroup;

namespace navigation_position_group_test {

class NavigationPositionGroupTest : public testing_support::EngineTest {
protected:
    // A group over places at the given points, set up as content would.
    Group* MakeGroup(const std::vector<Vector3>& points, int maxNavigator, bool checkAccessibility,
                     const char* distribution = "Closest") {
        auto* object = SceneObject::Create("Group");
        // Inactive until the fields are written, so that the group starts up with its places and
        // settings already there.
        object->SetActive(false);
        Json places = Json::array();
        std::vector<std::pair<std::string, Object*>> references;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto* place = SceneObject::Create("Place" + std::to_string(i), object->transform());
            place->transform()->SetPosition(points[i]);
            placeObjects.push_back(place);
            // The token "#p0" is matched by the key "p0" in SetPlaces, so the numbering here and
            // the lists there have to agree.
            places.push_back({{"_transform", "#p" + std::to_string(i)}});
        }
        auto* group = object->AddComponent<Group>();
        SetPlaces(group, places);
        testing_support::SetField(group, "_maxNavigator", maxNavigator);
        testing_support::SetField(group, "_checkPositionsAccessibility", checkAccessibility);
        testing_support::SetField(group, "_distribution", distribution);
        object->SetActive(true);
        return group;
    }

    // The references are listed as written, so the places come in fixed numbers.
    void SetPlaces(Group* group, const Json& places) {
        // The case follows `placeObjects`, not `places`: two objects left from an earlier group
        // plus three new ones would make five and end in the default.
        switch (placeObjects.size()) {
        case 2:
            testing_support::SetField(
                group, "_navPositions", places,
                {{"p0", placeObjects[0]->transform()}, {"p1", placeObjects[1]->transform()}});
            break;
        case 3:
            testing_support::SetField(group, "_navPositions", places,
                                      {{"p0", placeObjects[0]->transform()},
                                       {"p1", placeObjects[1]->transform()},
                                       {"p2", placeObjects[2]->transform()}});
            break;
        default:
            // FAIL returns from this helper only; MakeGroup goes on and activates the group.
            FAIL() << "two or three places";
        }
    }

    RecordingNavigator* MakeNavigator(const Vector3& position) {
        auto* navigator = SceneObject::Create("Walker")->AddComponent<RecordingNavigator>();
        navigator->transform()->SetPosition(position);
        return navigator;
    }

    std::vector<SceneObject*> placeObjects;
};

TEST_F(NavigationPositionGroupTest, HandsOutFreePlacesUpToItsMaximum) {
    // A maximum below the number of places, so the group becomes full while one place is still
    // free.
    Group* group = MakeGroup({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 2, false);
    EXPECT_EQ(group->CountPosAvailable(), 3);
    RecordingNavigator* a = MakeNavigator({9, 0, 0});
    RecordingNavigator* b = MakeNavigator({1, 0, 0});
    Group::INavigatorInfo* info = nullptr;
    ASSERT_TRUE(group->Add(a, info));
    // From x = 9 the places are 9, 4 and 1 away, so the third is taken.
    EXPECT_EQ(info->Waypoint()->Transform(), placeObjects[2]->transform()) << "the closest";
    EXPECT_FALSE(info->Waypoint()->IsAvailable());
    Group::INavigatorInfo* again = nullptr;
    ASSERT_TRUE(group->Add(a, again));
    EXPECT_EQ(again, info) << "the same record, no second place";
    EXPECT_EQ(group->CountPosAvailable(), 2);
    // From x = 1 the first place is nearest, which leaves only the middle one free.
    ASSERT_TRUE(group->Add(b, info));
    EXPECT_TRUE(group->IsFull());
    EXPECT_FALSE(group->Add(MakeNavigator({}), info));
    // A refused Add clears the output, so the record of `b` from the call before does not linger
    // in it.
    EXPECT_EQ(info, nullptr);

    EXPECT_TRUE(group->Remove(a));
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(group->CountPosAvailable(), 2) << "its place is free again";
    RecordingNavigator* outsider = MakeNavigator({});
    // A navigator that is not a member is turned away without being stopped.
    EXPECT_FALSE(group->Remove(outsider));
    EXPECT_EQ(outsider->stops, 0);

    group->RemoveAll();
    EXPECT_EQ(b->stops, 1);
    EXPECT_EQ(group->CountPosAvailable(), 3);
}

TEST_F(NavigationPositionGroupTest, DistributionRules) {
    // A maximum of 0 sets no limit: the random group below takes two navigators with it.
    Group* closest = MakeGroup({{-2, 0, 0}, {2, 0, 0}}, 0, false);
    Group::INavigatorInfo* info = nullptr;
    ASSERT_TRUE(closest->Add(MakeNavigator({0, 0, 0}), info));
    EXPECT_EQ(info->Waypoint()->Transform(), placeObjects[0]->transform()) << "equal distances: the earlier";

    placeObjects.clear();
    Group* ordered = MakeGroup({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 0, false, "Ordered");
    // Switched off after the group became active, so the choice has to respect the state a place
    // has later on.
    placeObjects[0]->SetActive(false);
    ASSERT_TRUE(ordered->Add(MakeNavigator({}), info));
    EXPECT_EQ(info->Waypoint()->Transform(), placeObjects[1]->transform()) << "inactive places are skipped";

    placeObjects.clear();
    Group* random = MakeGroup({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 0, false, "Random");
    Random::Script({2});
    ASSERT_TRUE(random->Add(MakeNavigator({}), info));
    EXPECT_EQ(info->Waypoint()->Transform(), placeObjects[2]->transform());
    // With the third place taken, the free ones are the first and second, and a draw of 1 means
    // the second.
    Random::Script({1});
    ASSERT_TRUE(random->Add(MakeNavigator({}), info));
    EXPECT_EQ(info->Waypoint()->Transform(), placeObjects[1]->transform()) << "index 1 of the two still free";
}

TEST_F(NavigationPositionGroupTest, OnlyPlacesFoundReachableAreHandedOut) {
    auto* level = SceneObject::Create("Level")->transform();
    testing_support::MakeFloor(20, 20, 0, 0, level);
    // The large floor ends at z = 10 and this one begins at 28, so the third place has ground
    // under it but no way to it.
    testing_support::MakeFloor(4, 4, 0, 30, level);
    orvane::Navigation::Instance()->Build(level, LayerMask::Everything());
    Group* group = MakeGroup({{-5, 0, 0}, {5, 0, 0}, {0, 0, 30}}, 0, true);
    Group::INavigatorInfo* info = nullptr;
    EXPECT_FALSE(group->IsAccessible());
    EXPECT_FALSE(group->Add(MakeNavigator({}), info)) << "nothing tested yet";
    NavMeshPath path;
    // Returns how many places were newly found reachable: the two on the large floor now, and none
    // when the same start is tested again.
    EXPECT_EQ(group->RefreshAccessiblePositions({0, 0, -5}, path), 2);
    EXPECT_TRUE(group->IsAccessible());
    EXPECT_EQ(group->CountPosAvailable(), 2);
    EXPECT_EQ(group->RefreshAccessiblePositions({0, 0, -5}, path), 0) << "nothing new";
}

TEST_F(NavigationPositionGroupTest, TurnsAMemberAlongItsPlace) {
    Group* group = MakeGroup({{3, 0, 3}, {6, 0, 6}}, 0, false);
    // A yaw of 90 degrees turns forward from +z to +x. The navigator at the origin gets this
    // nearer place and is told to look 0.1 ahead of it along that direction: 3 + 0.1 = 3.1.
    placeObjects[0]->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    RecordingNavigator* navigator = MakeNavigator({});
    Group::INavigatorInfo* info = nullptr;
    ASSERT_TRUE(group->Add(navigator, info));
    group->RotateNavigatorTowardsWaypoint(navigator);
    ASSERT_EQ(navigator->looks.size(), 1u);
    EXPECT_LT(Vector3::Distance(navigator->looks[0], {3.1f, 0, 3}), 1e-5f);
    // An outsider has no place to be turned along, and the call must not turn the member a second
    // time either.
    group->RotateNavigatorTowardsWaypoint(MakeNavigator({}));
    EXPECT_EQ(navigator->looks.size(), 1u);
}

} // namespace navigation_position_group_test
