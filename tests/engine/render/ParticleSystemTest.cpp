/*
 * Steps particle systems through their life and checks when they emit, stop, pause and report
 * collisions. The fixture builds each system on an inactive object together with a listener, so a
 * test can finish the settings before activation starts playback. A system counts as stopped once
 * emission has ended and its last particle has died, and then its stop action runs during a step.
 * The listener counts those callbacks and records the names of objects hit.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystemHandlers.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace particle_system_test {

class ParticleListener : public Behaviour,
                         public IParticleSystemStoppedHandler,
                         public IParticleCollisionHandler {
    ENGINE_OBJECT(ParticleListener, Behaviour)
public:
    int stopped = 0;
    std::vector<std::string> hits;
    void OnParticleSystemStopped() override { ++stopped; }
    void OnParticleCollision(SceneObject* other) override { hits.push_back(other->Name()); }
};
ENGINE_REGISTER_TYPE(ParticleListener)

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    ParticleSystem* MakeSystem(bool loop = false) {
        auto* object = SceneObject::Create("Hit");
        // While the object is inactive the system cannot play on awake, so the settings below and
        // those a test adds are in place before it starts.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().loop = loop;
        system->main().duration = 1.f;
        system->main().startLifetime = 0.5f;
        // The listener hears of a stop because of this action; tests that replace it disable or
        // destroy the object instead.
        system->main().stopAction = ParticleSystemStopAction::Callback;
        system->emission().rateOverTime = 10.f;
        listener = object->AddComponent<ParticleListener>();
        return system;
    }
    ParticleListener* listener = nullptr;
};

TEST_F(ParticleSystemTest, AOneShotSystemStopsWhenItsLastParticleDies) {
    ParticleSystem* system = MakeSystem();
    // At 8 particles a second and steps of 0.125 s, one particle appears per step. The step is an
    // exact binary fraction, so the sums carry no rounding error.
    system->emission().rateOverTime = 8.f;
    system->sceneObject()->SetActive(true);
    EXPECT_TRUE(system->IsPlaying()) << "plays on awake";
    const float dt = 0.125f;
    Step(4, dt);
    EXPECT_EQ(system->particleCount(), 4);
    Step(4, dt);
    // Eight steps make exactly the 1 s duration.
    EXPECT_FALSE(system->IsEmitting()) << "its duration is over";
    EXPECT_TRUE(system->IsPlaying());
    // The last particle is born in step 8 and lives 0.5 s, or four steps. After three of them it
    // is still there; the fourth ends it and the system with it.
    Step(3, dt);
    EXPECT_EQ(listener->stopped, 0) << "the last particles live on";
    Step(1, dt);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(listener->stopped, 1);
    Step(8, dt);
    EXPECT_EQ(listener->stopped, 1) << "once";
}

TEST_F(ParticleSystemTest, StoppingEndsALoopAndClearingEndsItNextStep) {
    ParticleSystem* system = MakeSystem(true);
    system->emission().bursts = {ParticleBurst{0.f, 3}};
    system->sceneObject()->SetActive(true);
    // Two and a half durations pass, so a system that did not loop would have ended its emission
    // by now.
    StepSeconds(2.5f, 0.1f);
    EXPECT_TRUE(system->IsEmitting()) << "it loops";
    // A plain stop ends emission but lets the living particles run out their 0.5 s. Some are left
    // after about 0.45 s and none after another 0.2 s, when the callback comes.
    system->Stop();
    StepSeconds(0.45f, 0.1f);
    EXPECT_TRUE(system->IsAlive());
    StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(listener->stopped, 1);

    system->Play();
    Step(1, 0.1f);
    // The burst gives 3 at time 0, and the rate adds 10 * 0.1 = 1.
    EXPECT_EQ(system->particleCount(), 4) << "the burst and one from the rate";
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(listener->stopped, 1) << "the callback comes from the frame";
    Step(1, 0.1f);
    EXPECT_EQ(listener->stopped, 2);
}

TEST_F(ParticleSystemTest, PausedSystemsHoldAndChildrenFollow) {
    ParticleSystem* parent = MakeSystem(true);
    auto* childObject = SceneObject::Create("Sparks", parent->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->main().playOnAwake = false;
    parent->main().playOnAwake = false;
    parent->sceneObject()->SetActive(true);
    EXPECT_TRUE(child->IsStopped());
    // Play() and Pause() reach child systems by default; passing false below limits the call to
    // the parent.
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Step(3, 0.1f);
    parent->Pause();
    const int count = parent->particleCount();
    // This second is longer than the 0.5 s lifetime, so an unchanged count shows that ageing is
    // held as well as emission.
    Step(10, 0.1f);
    EXPECT_EQ(parent->particleCount(), count);
    EXPECT_TRUE(child->IsPaused());
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPaused()) << "only itself";
    parent->sceneObject()->SetActive(false);
    EXPECT_EQ(listener->stopped, 0) << "deactivation clears without the stop action";
    EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleSystemTest, CollisionsAreReportedOnlyWhenMessagesAreOn) {
    ParticleSystem* system = MakeSystem();
    system->sceneObject()->SetActive(true);
    auto* wall = SceneObject::Create("Wall");
    ParticleCollisionEvent hit;
    hit.velocity = Vector3(0, -5, 0);
    // The collision settings are still off, so the hit is refused and the listener hears nothing.
    EXPECT_FALSE(system->RaiseCollision(wall, {hit}));
    system->collision().enabled = true;
    system->collision().sendCollisionMessages = true;
    // Two contacts with one object in a single report make one message, while both contacts stay
    // available through GetCollisionEvents().
    EXPECT_TRUE(system->RaiseCollision(wall, {hit, hit}));
    EXPECT_EQ(listener->hits, (std::vector<std::string>{"Wall"}));
    std::vector<ParticleCollisionEvent> events;
    EXPECT_EQ(system->GetCollisionEvents(wall, events), 2);
    EXPECT_EQ(events[0].velocity, Vector3(0, -5, 0));
    EXPECT_EQ(system->GetCollisionEvents(system->sceneObject(), events), 0);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    ParticleSystem* disabled = MakeSystem();
    disabled->main().stopAction = ParticleSystemStopAction::Disable;
    disabled->sceneObject()->SetActive(true);
    // A Ref can be tested after its object is destroyed, whereas a plain pointer would be left
    // dangling.
    Ref<ParticleSystem> destroyed = MakeSystem();
    destroyed->main().stopAction = ParticleSystemStopAction::Destroy;
    destroyed->sceneObject()->SetActive(true);
    // The 1 s duration and the 0.5 s lifetime end after about 1.5 s, which leaves time for the
    // stop actions to take effect.
    StepSeconds(2.f, 0.1f);
    EXPECT_FALSE(disabled->sceneObject()->ActiveSelf());
    EXPECT_FALSE(destroyed);
}

} // namespace particle_system_test
