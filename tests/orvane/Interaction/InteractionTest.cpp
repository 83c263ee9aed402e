/*
 * Checks how a player's interactor picks one interactable among its candidates and when it tells
 * them that an interaction begins or ends. The fixture writes the begin and end handlers and the
 * change event into one journal, so the tests can check the order across them as well as the
 * outcome. Candidates arrive either through trigger contacts while frames are stepped or through
 * direct registration. A switch is logged as the end of the old one, the begin of the new one and
 * then the change.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "orvane/Interaction/DelegateInteractable.h"
#include "orvane/Interaction/SimpleInteractor.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using orvane::DelegateInteractable;
using orvane::IInteractor;
using orvane::SimpleInteractor;

namespace interaction_test {

// Lets a test choose the priority. The field tells nobody when it changes, so set it before the
// interactable is registered.
class Ranked : public DelegateInteractable {
    ENGINE_OBJECT(Ranked, DelegateInteractable)
public:
    Ranked() = default;
    int priority = 0;
    int Priority() const override { return priority; }
};
ENGINE_REGISTER_TYPE(Ranked)

class InteractionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* player = SceneObject::Create("Player");
        player->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 2.f, 0.5f));
        player->AddComponent<Rigidbody>();
        interactor = player->AddComponent<SimpleInteractor>();
        interactor->InteractionChanged.Subscribe([this](SimpleInteractor*) { journal.push_back("changed"); });
    }
    // An interactable at `position` with a 2 x 2 x 2 trigger, its priority and whether it accepts.
    DelegateInteractable* Make(const std::string& name, Vector3 position, int priority = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        // Inactive until the trigger and the priority are set, so that the first contact meets a
        // finished object. The handlers follow after activation, but still before the test steps a
        // frame or registers it.
        object->SetActive(false);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2.f, 2.f, 2.f));
        box->SetIsTrigger(true);
        DelegateInteractable* interactable;
        // Here 0 means the class's own priority and not a Ranked with priority 0.
        if (priority == 0) {
            interactable = object->AddComponent<DelegateInteractable>();
        } else {
            auto* ranked = object->AddComponent<Ranked>();
            ranked->priority = priority;
            interactable = ranked;
        }
        object->SetActive(true);
        // `refusing` is looked up on each call, so a test changes the answer by name. The
        // interactor is not told and needs OnCanInteractChanged. Names have to differ within a
        // test.
        interactable->Set(
            [this](DelegateInteractable* sender, IInteractor*) { return !refusing.contains(sender->Name()); },
            [this](DelegateInteractable* sender, IInteractor*) {
                journal.push_back("begin " + sender->Name());
            },
            [this](DelegateInteractable* sender, IInteractor*) {
                journal.push_back("end " + sender->Name());
            });
        return interactable;
    }
    SimpleInteractor* interactor = nullptr;
    std::vector<std::string> journal;
    std::set<std::string> refusing;
};

TEST_F(InteractionTest, TriggerContactsRegisterAndTheNearestOfEqualPriorityWinsARecomputation) {
    // The player faces +z; the point one unit ahead is (0, 0, 1). Height does not count.
    DelegateInteractable* far = Make("Far", Vector3(0.f, 0.f, 1.2f));
    // On the ground plane Near is 0 and Far 0.2 away from (0, 0, 1); with height counted Near
    // would be 1.9 away and lose. Both triggers only just touch the player: Near's begins at y =
    // 0.9, below the player's top at 1, and Far's at z = 0.2, inside the player's edge at 0.25.
    // Small moves would break the contact.
    DelegateInteractable* near = Make("Near", Vector3(0.f, 1.9f, 1.f)); // nearer only on the ground plane
    Step(3);
    EXPECT_EQ(interactor->CurrentInteractable(), far) << "the first registered stays: equal priority";
    EXPECT_EQ(journal, (std::vector<std::string>{"begin Far", "changed"}));

    // A newcomer of equal priority does not displace the current one. Distance counts only when
    // the choice is made afresh, which this call forces.
    interactor->TryUpdateCurrentInteractable();
    EXPECT_EQ(interactor->CurrentInteractable(), near);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin Far", "changed", "end Far", "begin Near", "changed"}));

    // Leaving the current one's trigger recomputes.
    journal.clear();
    // Deactivating counts as leaving and takes effect within the call, without a frame.
    near->sceneObject()->SetActive(false);
    EXPECT_EQ(interactor->CurrentInteractable(), far);
    EXPECT_EQ(journal, (std::vector<std::string>{"end Near", "begin Far", "changed"}));
    journal.clear();
    interactor->sceneObject()->transform()->SetPosition(Vector3(0.f, 0.f, -10.f));
    // Moving the player, by contrast, needs frames before the contact is seen to end. Far was the
    // last candidate, so no begin follows its end.
    Step(3);
    EXPECT_EQ(interactor->CurrentInteractable(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"end Far", "changed"}));
}

TEST_F(InteractionTest, AHigherPriorityTakesOverAtOnceAndCanInteractChangesAreFollowed) {
    DelegateInteractable* low = Make("Low", Vector3::Zero(), 2);
    DelegateInteractable* high = Make("High", Vector3(10.f, 0.f, 0.f), 5);
    // Registered by hand with no frame stepped, so contacts play no part. High wins from 10 units
    // away because priority is compared before distance.
    interactor->RegisterInteractable(low);
    interactor->RegisterInteractable(high);
    EXPECT_EQ(interactor->CurrentInteractable(), high);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin Low", "changed", "end Low", "begin High", "changed"}));

    journal.clear();
    refusing.insert("High");
    // Changing the set alone has no effect; this call makes the interactor ask High again and fall
    // back to Low.
    interactor->OnCanInteractChanged(high);
    EXPECT_EQ(interactor->CurrentInteractable(), low);
    refusing.erase("High");
    interactor->OnCanInteractChanged(high);
    EXPECT_EQ(interactor->CurrentInteractable(), high);
    DelegateInteractable* stranger = Make("Stranger", Vector3::Zero(), 9);
    interactor->OnCanInteractChanged(stranger);
    EXPECT_EQ(interactor->CurrentInteractable(), high) << "an interactable not entered is ignored";

    // Disabling interactions ends the interaction but keeps the choice, without an event.
    journal.clear();
    interactor->SetDisableInteractions(true);
    // The repeated call has to do nothing: the journal below holds a single end.
    interactor->SetDisableInteractions(true);
    EXPECT_EQ(interactor->CurrentInteractable(), high);
    interactor->SetDisableInteractions(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"end High", "begin High"}));

    // Disabling the interactor ends the interaction and forgets everything.
    journal.clear();
    interactor->SetEnabled(false);
    EXPECT_EQ(interactor->CurrentInteractable(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"end High", "changed"}));
}

TEST_F(InteractionTest, ADelegateInteractableWithoutHandlersAlwaysAcceptsAndItsTriggerFollowsItsEnabledFlag) {
    DelegateInteractable* plain = Make("Plain", Vector3::Zero());
    // Takes the fixture's handlers away again, so this interactable adds no begin or end to the
    // journal.
    plain->Set(nullptr, nullptr, nullptr);
    EXPECT_TRUE(plain->CanInteract(interactor));
    // The trigger is 2 high and centred on the origin, so this point is the middle of its top.
    EXPECT_EQ(plain->UITargetPosition(), Vector3(0.f, 1.f, 0.f));
    EXPECT_TRUE(plain->Trigger()->Enabled());
    Step(3);
    EXPECT_EQ(interactor->CurrentInteractable(), plain);
    plain->SetEnabled(false);
    EXPECT_FALSE(plain->Trigger()->Enabled());
    EXPECT_EQ(interactor->CurrentInteractable(), nullptr) << "disabling unregisters from its interactors";
    // Enabling only brings the trigger back; the interactor gets the interactable again once
    // frames have found the contact.
    plain->SetEnabled(true);
    Step(3);
    EXPECT_EQ(interactor->CurrentInteractable(), plain) << "the contact is entered anew";

    // An interactor destroyed inside the trigger is skipped when the interactable is disabled.
    Object::Destroy(interactor->sceneObject());
    // Destroy takes effect later, unlike DestroyImmediate, so a frame has to pass. `interactor`
    // must not be used from here on.
    Step();
    plain->SetEnabled(false);
    EXPECT_FALSE(Logged(LogType::Exception, ""));
}

} // namespace interaction_test
