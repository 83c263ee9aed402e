/*
 * Checks how a queue spreads navigators along a line of waypoints: the first stands at the first
 * waypoint, the next ones follow at one-unit steps along the line, and those behind move up when
 * one leaves. MakeQueue wires the waypoints while the object is inactive and then activates it.
 * The recording navigators keep the orders they get in `moves` and `stops`, and a test sets
 * `moving` by hand to play an arrival.
 */
#include "orvane/Navigation/NavigationQueue.h"

#include "RecordingNavigator.h"
#include "engine/core/SceneObject.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using navigation_test_support::RecordingNavigator;
using orvane::NavigationQueue;

namespace navigation_queue_test {

class NavigationQueueTest : public testing_support::EngineTest {
protected:
    NavigationQueue* MakeQueue(const std::vector<Vector3>& points) {
        auto* object = SceneObject::Create("Queue");
        object->SetActive(false);
        auto* queue = object->AddComponent<NavigationQueue>();
        Json waypoints = Json::array();
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto* waypoint = SceneObject::Create("Waypoint" + std::to_string(i), object->transform());
            waypoint->transform()->SetPosition(points[i]);
            waypointObjects.push_back(waypoint);
            waypoints.push_back("#w" + std::to_string(i));
        }
        // The reference lists are written out, so only three or one waypoints are wired; with none
        // the field is left alone, which the empty queue relies on.
        if (points.size() == 3)
            testing_support::SetField(queue, "_waypoints", waypoints,
                                      {{"w0", waypointObjects[0]->transform()},
                                       {"w1", waypointObjects[1]->transform()},
                                       {"w2", waypointObjects[2]->transform()}});
        else if (points.size() == 1)
            testing_support::SetField(queue, "_waypoints", waypoints,
                                      {{"w0", waypointObjects[0]->transform()}});
        object->SetActive(true);
        return queue;
    }

    RecordingNavigator* MakeNavigator() {
        return SceneObject::Create("Walker")->AddComponent<RecordingNavigator>();
    }

    std::vector<SceneObject*> waypointObjects;
};

TEST_F(NavigationQueueTest, LinesNavigatorsUpAlongTheWaypoints) {
    NavigationQueue* queue = MakeQueue({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}});
    // Two legs, 3 along z and then 4 along x.
    EXPECT_FLOAT_EQ(queue->Length(), 7);
    std::vector<RecordingNavigator*> navigators;
    // With one unit between neighbours, progress 0 to 7 gives eight places on a length of 7, and a
    // ninth navigator finds no room.
    for (int i = 0; i < 8; ++i) {
        navigators.push_back(MakeNavigator());
        ASSERT_TRUE(queue->AddNavigator(navigators.back())) << i;
    }
    EXPECT_TRUE(queue->IsFull());
    EXPECT_FALSE(queue->AddNavigator(MakeNavigator()));
    EXPECT_FALSE(queue->AddNavigator(navigators[0])) << "already queued";
    EXPECT_EQ(navigators[5]->stops, 1);
    ASSERT_EQ(navigators[5]->moves.size(), 1u);
    // Progress 5 uses up the first leg of 3 and goes 2 into the second, so x is 2 at z = 3.
    // Progress 7 is the very end of the line.
    EXPECT_EQ(navigators[5]->moves[0], Vector3(2, 0, 3));
    EXPECT_EQ(navigators[7]->moves[0], Vector3(4, 0, 3));

    // Arriving: moving last frame, not now.
    navigators[5]->moving = true;
    Step();
    // The step before this lets the queue see the navigator moving; without it there would be no
    // change from moving to standing to react to.
    navigators[5]->moving = false;
    Step();
    // It faces along its own leg, from (2, 0, 3) back towards (0, 0, 3), not straight at the first
    // waypoint.
    EXPECT_LT(Vector3::Distance(navigators[5]->Forward(), Vector3::Left()), 1e-5f) << "facing the head";
}

TEST_F(NavigationQueueTest, RemovingANavigatorMovesTheOthersUp) {
    NavigationQueue* queue = MakeQueue({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}});
    RecordingNavigator* head = MakeNavigator();
    RecordingNavigator* second = MakeNavigator();
    RecordingNavigator* third = MakeNavigator();
    for (auto* navigator : {head, second, third})
        queue->AddNavigator(navigator);
    EXPECT_TRUE(queue->RemoveNavigator(head));
    // One stop came with joining the queue and one with leaving it.
    EXPECT_EQ(head->stops, 2);
    ASSERT_EQ(queue->Navigators().size(), 2u);
    // Progress 1 and 2 become 0 and 1, and both navigators get a new move to the matching points.
    EXPECT_FLOAT_EQ(queue->Navigators()[0].Progress, 0);
    EXPECT_FLOAT_EQ(queue->Navigators()[1].Progress, 1);
    EXPECT_EQ(second->moves.back(), Vector3(0, 0, 0));
    EXPECT_EQ(third->moves.back(), Vector3(0, 0, 1));
    EXPECT_FALSE(queue->RemoveNavigator(head));
}

TEST_F(NavigationQueueTest, OneWaypointTakesOneNavigatorAndNoneTakesNone) {
    // A single waypoint makes a line of length 0, where only progress 0 fits.
    NavigationQueue* single = MakeQueue({{2, 0, 2}});
    RecordingNavigator* navigator = MakeNavigator();
    ASSERT_TRUE(single->AddNavigator(navigator));
    EXPECT_EQ(navigator->moves[0], Vector3(2, 0, 2));
    EXPECT_TRUE(single->IsFull());

    waypointObjects.clear();
    NavigationQueue* empty = MakeQueue({});
    // Without waypoints the queue counts as full from the start, so Add refuses.
    EXPECT_TRUE(empty->IsFull());
    EXPECT_FALSE(empty->AddNavigator(MakeNavigator()));
}

TEST_F(NavigationQueueTest, ANewQueueSendsItsNavigatorsToTheirPlacesAFrameLater) {
    NavigationQueue* queue = MakeQueue({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}});
    RecordingNavigator* navigator = MakeNavigator();
    queue->AddNavigator(navigator);
    EXPECT_EQ(navigator->moves.size(), 1u);
    // The first frame repeats the order given on joining, again to the head's place; the frame
    // after it must add nothing, so the repeat happens once.
    Step();
    ASSERT_EQ(navigator->moves.size(), 2u);
    EXPECT_EQ(navigator->moves[1], Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(navigator->moves.size(), 2u);
}

} // namespace navigation_queue_test
