/*
 * Drives a simulator component through preset changes, connection cuts and lag spikes, and checks
 * the calls it records and the reachability the engine reports. The fixture puts a new simulator
 * on a scene object before each test. A cut overwrites the reachability held by
 * Network::Current(), and reconnecting or destroying the simulator puts it back. Lag runs down as
 * the tests step the engine.
 */
#include "engine/platform/NetworkSimulator.h"

#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NetworkSimulatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        simulator = SceneObject::Create("Debug")->AddComponent<NetworkSimulator>();
    }
    static NetworkReachability Reachability() { return Network::Current().InternetReachability(); }

    NetworkSimulator* simulator = nullptr;
};

TEST_F(NetworkSimulatorTest, OnePresetIsAlwaysCurrentAndEveryRequestIsRecorded) {
    ASSERT_GE(NetworkSimulator::Presets().size(), 2u);
    EXPECT_EQ(simulator->CurrentPresetIndex(), 0);
    EXPECT_EQ(simulator->CurrentPreset().name, NetworkSimulator::Presets()[0].name);

    simulator->SetPreset(3);
    EXPECT_EQ(simulator->CurrentPreset().name, "3G");
    // The preset count itself is the first index past the end. Both refused calls leave index 3
    // selected and add nothing to the recorded calls compared below.
    EXPECT_THROW(simulator->SetPreset(int(NetworkSimulator::Presets().size())), ArgumentOutOfRangeException);
    EXPECT_THROW(simulator->SetPreset(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(simulator->CurrentPresetIndex(), 3);

    simulator->Disconnect();
    simulator->TriggerLagSpike(5);
    simulator->Reconnect();
    EXPECT_EQ(simulator->Calls(),
              (std::vector<std::string>{"SetPreset(3G)", "Disconnect()", "LagSpike(5)", "Reconnect()"}));
    EXPECT_TRUE(Logged(LogType::Log, "Network simulator: LagSpike(5)"));
}

TEST_F(NetworkSimulatorTest, ACutRestoresTheReachabilityItReplaced) {
    Network::Current().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    simulator->Disconnect();
    EXPECT_TRUE(simulator->IsDisconnected());
    EXPECT_EQ(Reachability(), NetworkReachability::NotReachable);
    simulator->Disconnect();
    simulator->Reconnect();
    EXPECT_EQ(Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork)
        << "a second cut does not make the cut state the one to restore";
    // Reconnecting with no cut in force must leave the reachability as it is.
    simulator->Reconnect();
    EXPECT_EQ(Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    simulator->Disconnect();
    Object::DestroyImmediate(simulator->sceneObject());
    EXPECT_EQ(Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork)
        << "the simulator leaves no cut behind";
}

TEST_F(NetworkSimulatorTest, ALagSpikeLastsItsRealTimeAndTheLongestWins) {
    simulator->TriggerLagSpike(1);
    EXPECT_TRUE(simulator->IsLagging());
    StepSeconds(0.5f);
    // Half of the first spike is left, so the shorter 0.25 s request changes nothing: the
    // remainder stays near 0.5 s, neither cut to 0.25 nor added up to 0.75.
    simulator->TriggerLagSpike(0.25f);
    EXPECT_NEAR(simulator->LagRemaining(), 0.5f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_FALSE(simulator->IsLagging());
    simulator->TriggerLagSpike(10);
    // About 0.1 s of the 10 s spike is still to run.
    StepSeconds(9.9f);
    EXPECT_TRUE(simulator->IsLagging());
}

} // namespace
