/*
 * Checks how notification requests reach the platform and how the permission answer is shared and
 * kept. SetUp fixes the wall clock before starting the service, so fire times can be compared
 * exactly. The platform object records channels, scheduled entries and calls, and it gives the
 * permission answer when a test tells it to. The tests act through the service and then read those
 * records.
 */
#include "services/Notification/Notification.h"

#include "../ServiceTestSupport.h"
#include "engine/core/StringHash.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

namespace notification_test {

using engine::NotificationPermissionStatus;
using Lines = std::vector<std::string>;

class NotificationTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::WallClock::SetStart(engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        // Local time runs one hour ahead of UTC, so a fire time written in UTC by mistake would be
        // an hour off.
        engine::WallClock::SetLocalOffset(engine::TimeSpan(1, 0, 0));
        services_testing::ServiceTree tree;
        tree.Add<services::Notification>("Notification");
        tree.Start();
        notification = services::Notification::Instance();
    }

    engine::LocalNotifications& Platform() { return engine::LocalNotifications::Current(); }

    services::Notification* notification = nullptr;
};

TEST_F(NotificationTest, StartUpRegistersTheGeneralChannelAndClearsWhatIsShown) {
    // The service already started in SetUp, so its start-up calls are the first and only ones
    // recorded here.
    ASSERT_EQ(Platform().Channels().size(), 1u);
    const auto& channel = Platform().Channels()[0];
    EXPECT_EQ(channel.id, "general");
    EXPECT_EQ(channel.name, "General");
    EXPECT_EQ(channel.description, " ");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    EXPECT_EQ(Platform().Calls(), (Lines{"RegisterChannel(general)", "CancelAllDisplayedNotifications()"}));
}

TEST_F(NotificationTest, ATextIdNamesOneNotificationThroughItsHash) {
    notification->Schedule("Chest", "Your chest is ready", engine::TimeSpan(2, 0, 0), "chest");
    StepSeconds(60, 0.5f);
    // The same text id gives the same number, so this call replaces the first entry instead of
    // adding a second.
    notification->Schedule("Chest", "Your chest is ready!", engine::TimeSpan(2, 0, 0), "chest");

    const int id = engine::StringHash("chest");
    ASSERT_EQ(Platform().Scheduled().size(), 1u);
    const auto& scheduled = Platform().Scheduled()[0];
    EXPECT_EQ(scheduled.id, id);
    EXPECT_EQ(scheduled.channelId, "general");
    EXPECT_EQ(scheduled.notification.title, "Chest");
    EXPECT_EQ(scheduled.notification.text, "Your chest is ready!");
    // The clock started at 12:00 UTC, which is 13:00 local. One minute of stepping and the
    // two-hour delay give 15:01; the replaced entry would have fired at 15:00.
    EXPECT_EQ(scheduled.notification.fireTime, engine::DateTime(2024, 3, 1, 15, 1, 0));

    notification->RemoveScheduled("chest");
    EXPECT_TRUE(Platform().Scheduled().empty());
    // The platform knows the number, not the text, so removing hashes the id in the same way as
    // scheduling.
    EXPECT_EQ(Platform().Calls().back(), "CancelScheduledNotification(" + std::to_string(id) + ")");
}

TEST_F(NotificationTest, WithoutAnIdThePlatformPicksOneEachTime) {
    notification->Schedule("A", "a", engine::TimeSpan(0, 5, 0));
    notification->Schedule("A", "a", engine::TimeSpan(0, 5, 0));
    ASSERT_EQ(Platform().Scheduled().size(), 2u);
    // Title, text and delay are identical, so the differing ids show that content plays no part in
    // choosing them.
    EXPECT_NE(Platform().Scheduled()[0].id, Platform().Scheduled()[1].id);
}

TEST_F(NotificationTest, RequestsDuringTheQuestionShareOneAnswer) {
    auto first = notification->RequestPermission();
    // The second request joins the question already open, so the platform is asked once and one
    // pair of lines is logged.
    auto second = notification->RequestPermission();
    Step(3);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Platform().PermissionRequestCount(), 1);

    Platform().AnswerPermission(NotificationPermissionStatus::Allowed);
    // The waiting requests notice the answer on a later frame, so one step is needed before their
    // results are read.
    Step();
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(notification->PermissionRequested());
    EXPECT_TRUE(notification->PermissionGranted());
    EXPECT_EQ(TaggedLines("Notification"),
              (Lines{"Requesting notification permission...", "Permission request status: Allowed"}));

    logs.clear();
    // Once answered, a request completes at once from the kept result, without asking the platform
    // or logging.
    auto later = notification->RequestPermission();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_TRUE(later.Result());
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(Platform().PermissionRequestCount(), 1);
}

TEST_F(NotificationTest, ADenialIsFinalForTheRun) {
    Platform().SetPermissionAnswer(NotificationPermissionStatus::DeniedDontAskAgain, 2);
    auto request = notification->RequestPermission();
    Step(3);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.Result());
    EXPECT_EQ(TaggedLines("Notification").back(), "Permission request status: DeniedDontAskAgain");

    // The platform would now say yes, but the kept denial is returned without asking, so the
    // request count stays at one.
    Platform().SetPermissionAnswer(NotificationPermissionStatus::Allowed, 0);
    EXPECT_FALSE(notification->RequestPermission().Result());
    EXPECT_EQ(Platform().PermissionRequestCount(), 1);
}

} // namespace notification_test
