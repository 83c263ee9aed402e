/*
 * Checks a privacy service that answers the region question from a field and completes its
 * settings popup after a delay, with log lines in place of a real window. Start fills both fields
 * before the tree starts and returns the service through the registry.
 */
#include "services/DataPrivacy/DummyDataPrivacy.h"

#include "../ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace dummy_data_privacy_test {

using Lines = std::vector<std::string>;

class DummyDataPrivacyTest : public services_testing::ServiceTest {
protected:
    services::DataPrivacy* Start(bool protectedRegion, double popupDelay) {
        services_testing::ServiceTree tree;
        auto* privacy = tree.Add<services::DummyDataPrivacy>("DataPrivacy");
        services_testing::SetField(privacy, "_isGdprProtectedRegion", protectedRegion);
        services_testing::SetField(privacy, "_showSettingsPopupDelay", popupDelay);
        tree.Start();
        return services::Service<services::DataPrivacy>::Instance();
    }
};

TEST_F(DummyDataPrivacyTest, AnswersFromItsFlagAndPretendsToShowThePopup) {
    auto* privacy = Start(false, 1);
    EXPECT_FALSE(privacy->IsGdprProtectedRegion());
    auto popup = privacy->ShowSettingsPopup();
    // The popup delay is 1 s: three frames leave the task open and the fourth completes it.
    StepSeconds(0.75f, 0.25f);
    EXPECT_FALSE(popup.IsCompleted());
    Step(1, 0.25f);
    EXPECT_TRUE(popup.Result());
    EXPECT_EQ(TaggedLines("DataPrivacy"),
              (Lines{"Privacy settings popup showing...", "Privacy settings popup shows (just imagine)"}));
}

TEST_F(DummyDataPrivacyTest, ThePopupDelayIsRoundedDownToMilliseconds) {
    auto* privacy = Start(true, 0.0015);
    EXPECT_TRUE(privacy->IsGdprProtectedRegion());
    auto popup = privacy->ShowSettingsPopup();
    // 1.5 ms is cut to 1 ms, so a single 1 ms frame is enough; rounding to the nearest even value
    // would need 2 ms.
    Step(1, 0.001f);
    EXPECT_TRUE(popup.IsCompleted());
}

} // namespace dummy_data_privacy_test
