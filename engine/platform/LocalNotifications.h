#pragma once

#include "engine/core/Engine.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's scale of how insistently a channel's notifications show.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime; // device local time
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

enum class NotificationPermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    BlockedForApp,
};

// The value's name as written in code ("DeniedDontAskAgain").
const char* ToString(NotificationPermissionStatus status);

// A permission request under way: pending until the user (a test, or a scripted answer) answers.
class NotificationPermissionRequest {
public:
    NotificationPermissionStatus Status() const { return _status; }

private:
    friend class LocalNotifications;
    NotificationPermissionStatus _status = NotificationPermissionStatus::RequestPending;
};

// Stand-in for the device's local notifications: channels, notifications scheduled at a local
// time (by an id the platform picks, or an explicit one that replaces an earlier notification
// with the same id), cancelling, and the user's answer to a permission request. Every call is
// kept, in order, as a line of text.
class LocalNotifications final : public EngineModule {
public:
    explicit LocalNotifications(Engine& engine);
    ~LocalNotifications() override;

    static LocalNotifications& Current() { return Engine::Current().Module<LocalNotifications>(); }

    // A channel registered again under its id replaces the earlier one.
    void RegisterChannel(const NotificationChannel& channel);
    // Returns the id the platform picked.
    int SendNotification(const LocalNotification& notification, std::string_view channelId);
    void SendNotificationWithExplicitId(const LocalNotification& notification, std::string_view channelId,
                                        int id);
    void CancelScheduledNotification(int id);
    void CancelAllDisplayedNotifications();
    std::shared_ptr<const NotificationPermissionRequest> RequestPermission();

    // Scripting: later requests are answered with `status` after `frames` frames (0: at once).
    void SetPermissionAnswer(NotificationPermissionStatus status, int frames = 1);
    // Answers every pending request now.
    void AnswerPermission(NotificationPermissionStatus status);

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    const ScheduledNotification* FindScheduled(int id) const;
    int PermissionRequestCount() const { return _requestCount; }
    // "RegisterChannel(general)", "SendNotification(general, 1)", "SendNotificationWithExplicitId(general,
    // 42)", "CancelScheduledNotification(42)", "CancelAllDisplayedNotifications()", "RequestPermission()".
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    struct PendingRequest {
        std::shared_ptr<NotificationPermissionRequest> request;
        int framesLeft;
    };
    void Schedule(const LocalNotification& notification, std::string_view channelId, int id);
    void Tick();

    Engine& _engine;
    Engine::SystemId _system = 0;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<std::string> _calls;
    std::vector<PendingRequest> _pending;
    std::optional<NotificationPermissionStatus> _scriptedAnswer;
    int _scriptedFrames = 1;
    int _nextId = 1;
    int _requestCount = 0;
};

} // namespace engine
