/*
 * Checks that simulated cloud operations log a line at once, wait one second and log a second line
 * when done. The fixture starts a tree with the dummy service and reaches it through the registry
 * as a CloudSync, so the tests use the general interface.
 */
#include "services/CloudSync/DummyCloudSync.h"

#include "../ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace dummy_cloud_sync_test {

using Lines = std::vector<std::string>;

struct Profile : services::ICloudProfile {};

class DummyCloudSyncTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        services_testing::ServiceTree tree;
        tree.Add<services::DummyCloudSync>("CloudSync");
        tree.Start();
        cloud = services::Service<services::CloudSync>::Instance();
    }
    services::CloudSync* cloud = nullptr;
};

TEST_F(DummyCloudSyncTest, EachOperationLogsThenWaitsASecond) {
    cloud->Initialize(); // the registry's, beside the profile's: nothing to do
    EXPECT_TRUE(TaggedLines("CloudSync").empty());
    Profile profile;
    auto initialize = cloud->Initialize(profile);
    // Both operations start in the same instant, so both opening lines come before either closing
    // line.
    auto sync = cloud->Sync();
    StepSeconds(0.75f, 0.25f);
    EXPECT_FALSE(initialize.IsCompleted());
    Step(1, 0.25f);
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(TaggedLines("CloudSync"),
              (Lines{"Initializing...", "Receiving...", "Initialized", "Received"}));
}

TEST_F(DummyCloudSyncTest, OverlappingSendsRunOnTheirOwn) {
    auto first = cloud->Send();
    StepSeconds(0.5f, 0.25f);
    auto second = cloud->Send();
    // The first send ends at 1 s and the second at 1.5 s; a send that joined the running one would
    // leave a single pair of lines.
    StepSeconds(1, 0.25f);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(TaggedLines("CloudSync"), (Lines{"Sending...", "Sending...", "Sent", "Sent"}));
}

} // namespace dummy_cloud_sync_test
