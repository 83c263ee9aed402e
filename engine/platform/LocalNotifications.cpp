/*
 * Keeps notification channels, scheduled notifications and permission requests in memory, and
 * records calls as text. Both ways of sending end in Schedule, which keeps at most one entry per
 * id. A permission request is answered at once, by Tick after a scripted number of frames, or by
 * AnswerPermission; the caller sees the answer through the request object it shares with the
 * pending list. Nothing here removes a notification when its fire time passes.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>

namespace engine {

const char* ToString(NotificationPermissionStatus status) {
    switch (status) {
    case NotificationPermissionStatus::NotRequested:
        return "NotRequested";
    case NotificationPermissionStatus::Allowed:
        return "Allowed";
    case NotificationPermissionStatus::Denied:
        return "Denied";
    case NotificationPermissionStatus::DeniedDontAskAgain:
        return "DeniedDontAskAgain";
    case NotificationPermissionStatus::RequestPending:
        return "RequestPending";
    case NotificationPermissionStatus::BlockedForApp:
        return "BlockedForApp";
    }
    return "?";
}

LocalNotifications::LocalNotifications(Engine& engine) : _engine(engine) {
    // The callback captures this object, so the destructor has to remove the system again.
    _system = engine.AddSystem(FramePhase::FrameStart, 0, [this] { Tick(); });
}

LocalNotifications::~LocalNotifications() {
    _engine.RemoveSystem(_system);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    _calls.push_back("RegisterChannel(" + channel.id + ")");
    auto it = std::find_if(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
}

int LocalNotifications::SendNotification(const LocalNotification& notification, std::string_view channelId) {
    // Picked ids skip any explicit id in use, as the platform's own would.
    while (FindScheduled(_nextId))
        ++_nextId;
    // The counter only moves up, so a picked id is not picked again after a cancel. With explicit
    // ids 1 and 2 scheduled at the start, the loop stops at 3 and the next search begins at 4.
    const int id = _nextId++;
    _calls.push_back("SendNotification(" + std::string(channelId) + ", " + std::to_string(id) + ")");
    Schedule(notification, channelId, id);
    return id;
}

void LocalNotifications::SendNotificationWithExplicitId(const LocalNotification& notification,
                                                        std::string_view channelId, int id) {
    _calls.push_back("SendNotificationWithExplicitId(" + std::string(channelId) + ", " + std::to_string(id) +
                     ")");
    Schedule(notification, channelId, id);
}

void LocalNotifications::Schedule(const LocalNotification& notification, std::string_view channelId, int id) {
    // Removing first keeps ids unique; the replacement goes to the end of the list, not to the old
    // entry's place.
    std::erase_if(_scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
    _scheduled.push_back(ScheduledNotification{id, std::string(channelId), notification});
}

void LocalNotifications::CancelScheduledNotification(int id) {
    _calls.push_back("CancelScheduledNotification(" + std::to_string(id) + ")");
    std::erase_if(_scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
}

void LocalNotifications::CancelAllDisplayedNotifications() {
    // Only the call is recorded: scheduled notifications stay as they are.
    _calls.push_back("CancelAllDisplayedNotifications()");
}

std::shared_ptr<const NotificationPermissionRequest> LocalNotifications::RequestPermission() {
    _calls.push_back("RequestPermission()");
    ++_requestCount;
    auto request = std::make_shared<NotificationPermissionRequest>();
    // Without a scripted answer the request always waits, even at zero frames, since there is no
    // status to give it.
    if (_scriptedAnswer && _scriptedFrames <= 0)
        request->_status = *_scriptedAnswer;
    else
        _pending.push_back(PendingRequest{request, _scriptedFrames});
    return request;
}

void LocalNotifications::SetPermissionAnswer(NotificationPermissionStatus status, int frames) {
    _scriptedAnswer = status;
    _scriptedFrames = frames;
}

void LocalNotifications::AnswerPermission(NotificationPermissionStatus status) {
    // Sets the status on the shared objects before the list lets go of them, so callers still
    // holding a request see the answer.
    for (auto& pending : _pending)
        pending.request->_status = status;
    _pending.clear();
}

const ScheduledNotification* LocalNotifications::FindScheduled(int id) const {
    for (const auto& s : _scheduled)
        if (s.id == id) return &s;
    return nullptr;
}

void LocalNotifications::Tick() {
    // Frames are not counted until an answer is scripted, so a request made earlier keeps its full
    // wait.
    if (!_scriptedAnswer) return;
    std::erase_if(_pending, [this](PendingRequest& pending) {
        // With a wait of 2, the first tick leaves 1 and keeps the request, and the second leaves 0
        // and answers it. Each request keeps the wait it was created with, but takes the status
        // scripted at the time it is answered.
        if (--pending.framesLeft > 0) return false;
        pending.request->_status = *_scriptedAnswer;
        return true;
    });
}

} // namespace engine
