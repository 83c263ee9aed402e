/*
 * Tests two timers: DelayAction, which calls its listeners after a wait, and DelayActivation,
 * which hides a target and shows it again later. Enabling the component starts the wait, so the
 * tests set the fields and listeners on an inactive object and activate it afterwards. Steps of
 * 0.05 s stop shortly before and shortly after the moment a timer is due.
 */
#include "orvane/DelayAction.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutinePhase.h"
#include "orvane/DelayActivation.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace orvane;

namespace delay_action_test {

class DelayActionTest : public testing_support::EngineTest {};

TEST_F(DelayActionTest, OneDelayAtATimeEvenFromItsOwnListeners) {
    auto* object = SceneObject::Create("Timer");
    object->SetActive(false);
    auto* delay = object->AddComponent<DelayAction>();
    delay->Delay = 0.5f;
    int fired = 0;
    delay->Action.AddListener([&] {
        ++fired;
        delay->StartDelay(); // ignored: the delay still counts as running
    });
    object->SetActive(true);
    EXPECT_TRUE(delay->IsRunning()) << "automatic play on enable";
    StepSeconds(0.2f, 0.05f);
    // Had this start been accepted, the action would have fired at 0.3 s, before the check at 0.4
    // s. The first delay of 0.5 s goes on and ends within the next 0.15 s.
    delay->StartDelay(0.1f);
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(fired, 0) << "the second start was ignored";
    StepSeconds(0.15f, 0.05f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(delay->IsRunning());
    // Long enough for another 0.5 s delay, so a restart from inside the listener would show up as
    // a second call.
    StepSeconds(1.f, 0.05f);
    EXPECT_EQ(fired, 1);

    Time::SetTimeScale(0.f);
    delay->StartDelay(0.1f);
    StepSeconds(1.f, 0.05f);
    EXPECT_EQ(fired, 1) << "the delay is game time";
    // The clock runs again before the last wait, so that the missing call is due to the
    // deactivation and not to stopped time.
    Time::SetTimeScale(1.f);
    object->SetActive(false);
    EXPECT_FALSE(delay->IsRunning());
    StepSeconds(1.f, 0.05f);
    EXPECT_EQ(fired, 1) << "deactivation ends the wait";
}

TEST_F(DelayActionTest, DelayedActivationHidesTheTargetOnEachEnabling) {
    auto* target = SceneObject::Create("Popup");
    auto* object = SceneObject::Create("Spawner");
    object->SetActive(false);
    auto* activation = object->AddComponent<DelayActivation>();
    activation->Target = target;
    activation->Delay = 0.3f;
    // This phase goes by real time, which lets the wait of 0.3 s finish below although the time
    // scale is 0.
    activation->UpdateSegment = RoutinePhase::RealtimeUpdate;
    object->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());
    Time::SetTimeScale(0.f);
    StepSeconds(0.35f, 0.05f);
    EXPECT_TRUE(target->ActiveSelf()) << "on the real-time clock";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf()) << "each enabling hides it again";
    StepSeconds(0.35f, 0.05f);
    EXPECT_TRUE(target->ActiveSelf());

    activation->Delay = 0.f;
    // The target is hidden by hand first; otherwise it would already be active and the check would
    // prove nothing.
    target->SetActive(false);
    activation->SetEnabled(false);
    activation->SetEnabled(true);
    EXPECT_TRUE(target->ActiveSelf()) << "no delay: at once";
}

TEST_F(DelayActionTest, ContentWiresTheAction) {
    WriteContent("Scenes/Door.json", R"({"scene": {"objects": [
        {"name": "Door", "id": "door", "active": false},
        {"name": "Timer", "components": [{"type": "DelayAction", "fields": {"Delay": 0.2,
            "Action": [{"target": "#door", "method": "SetActive", "argument": true}]}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Door");
    // The door is inactive, so the search has to include inactive objects. The name check guards
    // against another object coming first.
    SceneObject* door = Object::FindObjectsByType<SceneObject>(true).front();
    ASSERT_EQ(door->Name(), "Door");
    StepSeconds(0.1f, 0.05f);
    EXPECT_FALSE(door->ActiveSelf());
    // 0.1 + 0.15 = 0.25 s is past the delay of 0.2 s, and the action then calls SetActive with the
    // argument from the content.
    StepSeconds(0.15f, 0.05f);
    EXPECT_TRUE(door->ActiveSelf());
}

} // namespace delay_action_test
