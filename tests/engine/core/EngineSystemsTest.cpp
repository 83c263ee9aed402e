#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class EngineSystemsTest : public testing_support::EngineTest {};

TEST_F(EngineSystemsTest, ASystemThatAddsSystemsOfEarlierPhasesRunsOncePerFrame) {
    int runs = 0;
    int added = 0;
    engine->AddSystem(FramePhase::Input, 0, [&] {
        ++runs;
        // As a module made on first use does: it hooks into earlier phases and later ones.
        if (runs == 1) {
            engine->AddSystem(FramePhase::FixedUpdate, 0, [] {});
            engine->AddSystem(FramePhase::Input, -10, [&] { ++added; });
            engine->AddSystem(FramePhase::Input, 10, [&] { ++added; });
        }
    });
    Step();
    EXPECT_EQ(runs, 1);
    // The later one of its own phase still runs in this pass; the earlier one from the next.
    EXPECT_EQ(added, 1);
    Step();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(added, 3);
}

} // namespace
