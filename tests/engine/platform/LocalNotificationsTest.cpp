#include "engine/platform/LocalNotifications.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace local_notifications_test {

using engine::LocalNotifications;
using engine::NotificationPermissionStatus;

class LocalNotificationsTest : public testing_support::EngineTest {};

TEST_F(LocalNotificationsTest, ExplicitIdsReplaceAndPickedIdsAvoidThem) {
    auto& platform = LocalNotifications::Current();
    const engine::LocalNotification note{"T", "text", engine::DateTime(2024, 1, 1)};
    platform.SendNotificationWithExplicitId(note, "general", 1);
    const int picked = platform.SendNotification(note, "general");
    // Id 1 is taken, so this replaces the first note and the schedule stays at two entries: id 1
    // and the picked one.
    platform.SendNotificationWithExplicitId(engine::LocalNotification{"T2", "again", {}}, "general", 1);

    EXPECT_NE(picked, 1);
    ASSERT_EQ(platform.Scheduled().size(), 2u);
    ASSERT_NE(platform.FindScheduled(1), nullptr);
    EXPECT_EQ(platform.FindScheduled(1)->notification.title, "T2");

    platform.CancelScheduledNotification(picked);
    // No notification has id 99. Cancelling it changes nothing in the schedule but is still
    // logged.
    platform.CancelScheduledNotification(99);
    EXPECT_EQ(platform.Scheduled().size(), 1u);
    EXPECT_EQ(platform.Calls(), (std::vector<std::string>{
                                    "SendNotificationWithExplicitId(general, 1)",
                                    "SendNotification(general, " + std::to_string(picked) + ")",
                                    "SendNotificationWithExplicitId(general, 1)",
                                    "CancelScheduledNotification(" + std::to_string(picked) + ")",
                                    "CancelScheduledNotification(99)",
                                }));
}

TEST_F(LocalNotificationsTest, PermissionRequestsWaitForTheirAnswer) {
    auto& platform = LocalNotifications::Current();
    auto unanswered = platform.RequestPermission();
    Step(5);
    EXPECT_EQ(unanswered->Status(), NotificationPermissionStatus::RequestPending);
    platform.AnswerPermission(NotificationPermissionStatus::Denied);
    EXPECT_EQ(unanswered->Status(), NotificationPermissionStatus::Denied);

    // The answer is due after 2 frames, so the request is still pending after one step. With 0
    // frames, as further down, it is answered by the time RequestPermission returns.
    platform.SetPermissionAnswer(NotificationPermissionStatus::Allowed, 2);
    auto scripted = platform.RequestPermission();
    Step();
    EXPECT_EQ(scripted->Status(), NotificationPermissionStatus::RequestPending);
    Step();
    EXPECT_EQ(scripted->Status(), NotificationPermissionStatus::Allowed);

    platform.SetPermissionAnswer(NotificationPermissionStatus::BlockedForApp, 0);
    EXPECT_EQ(platform.RequestPermission()->Status(), NotificationPermissionStatus::BlockedForApp);
    EXPECT_EQ(platform.PermissionRequestCount(), 3);
    EXPECT_STREQ(engine::ToString(NotificationPermissionStatus::DeniedDontAskAgain), "DeniedDontAskAgain");
}

} // namespace local_notifications_test
