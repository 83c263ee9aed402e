/*
 * Passes scheduling and cancelling to the device's local notifications, and turns the device's
 * permission request into a task. Initialize registers the channel that Schedule sends on, so it
 * has to run first. The permission answer is kept in two flags, and a completion source exists
 * while the question is open, so overlapping calls wait on one request.
 */
#include "services/Notification/Notification.h"

#include "engine/core/StringHash.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/routines/Tasks.h"
#include "engine/time/DateTime.h"

#include <exception>

namespace services {

ENGINE_REGISTER_TYPE(Notification)

void Notification::Initialize() {
    Service::Initialize();
    engine::LocalNotifications::Current().RegisterChannel(
        engine::NotificationChannel{ChannelId, "General", " ", engine::NotificationImportance::High});
    RemoveAllDisplayed();
}

void Notification::Schedule(const std::string& title, const std::string& message, engine::TimeSpan delay,
                            std::string_view id) {
    const engine::LocalNotification notification{title, message, engine::DateTime::Now() + delay};
    auto& platform = engine::LocalNotifications::Current();
    // A text id is hashed the same way here and in RemoveScheduled, which is how a notification
    // can be cancelled by its text later.
    if (id.empty())
        platform.SendNotification(notification, ChannelId);
    else
        platform.SendNotificationWithExplicitId(notification, ChannelId, engine::StringHash(id));
}

void Notification::RemoveScheduled(std::string_view id) {
    engine::LocalNotifications::Current().CancelScheduledNotification(engine::StringHash(id));
}

void Notification::RemoveAllDisplayed() {
    engine::LocalNotifications::Current().CancelAllDisplayedNotifications();
}

engine::Task<bool> Notification::RequestPermission() {
    return LogFaults(AskPermission());
}

engine::Task<bool> Notification::AskPermission() {
    // A finished request answers from the flag; an open one is joined through its completion
    // source.
    if (_permissionRequested) co_return _permissionGranted;
    if (_requestPermissionCompletion) co_return co_await _requestPermissionCompletion->GetTask();

    engine::Ref<Notification> self(this);
    auto completion = std::make_shared<engine::TaskCompletionSource<bool>>();
    // Stored before the first wait, so a call arriving while the user decides finds it and does
    // not ask again.
    _requestPermissionCompletion = completion;
    Log("Requesting notification permission...");
    auto request = engine::LocalNotifications::Current().RequestPermission();
    try {
        // The request is polled, once per yield, until its status is no longer pending.
        while (request->Status() == engine::NotificationPermissionStatus::RequestPending) {
            co_await engine::Tasks::Yield();
            // Checked after each yield, since the service may be destroyed while the question is
            // open.
            ThrowIfDestroyed(self);
        }
    } catch (...) {
        // Calls that joined this request must not wait for an answer that will never come.
        completion->TrySetException(std::current_exception());
        (void)completion->GetTask().Exception(); // reported once, through this task
        throw;
    }
    const engine::NotificationPermissionStatus status = request->Status();
    Log(std::string("Permission request status: ") + engine::ToString(status));
    // Any final status other than Allowed counts as a refusal.
    _permissionGranted = status == engine::NotificationPermissionStatus::Allowed;
    _permissionRequested = true;
    // Both flags are set by now, so a waiting caller woken by this result already finds the stored
    // answer.
    completion->TrySetResult(_permissionGranted);
    _requestPermissionCompletion.reset();
    co_return _permissionGranted;
}

} // namespace services
