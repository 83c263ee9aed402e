#pragma once

#include "engine/routines/Task.h"
#include "engine/routines/TaskCompletionSource.h"
#include "engine/time/TimeSpan.h"
#include "services/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace services {

// Local notifications on the channel "general". Not abstract: it is registered under its own
// type and talks to the device's notifications directly. A notification scheduled with a text
// id gets the numeric id StringHash(id), so scheduling again with that id replaces it.
class Notification : public Service<Notification> {
    ENGINE_OBJECT(Notification, Service<Notification>)
public:
    static constexpr const char* ChannelId = "general";

    // Registers the channel and clears the notifications on display.
    void Initialize() override;

    // Due `delay` after the device's local time now.
    void Schedule(const std::string& title, const std::string& message, engine::TimeSpan delay,
                  std::string_view id = {});
    void RemoveScheduled(std::string_view id);
    static void RemoveAllDisplayed();

    // Whether notifications are allowed. The user is asked at most once per run: later calls
    // answer with that result, and calls made while the question is open share it.
    engine::Task<bool> RequestPermission();

    bool PermissionRequested() const { return _permissionRequested; }
    bool PermissionGranted() const { return _permissionGranted; }

protected:
    void SetPermissionRequested(bool value) { _permissionRequested = value; }
    void SetPermissionGranted(bool value) { _permissionGranted = value; }

private:
    engine::Task<bool> AskPermission();

    std::shared_ptr<engine::TaskCompletionSource<bool>> _requestPermissionCompletion;
    bool _permissionRequested = false;
    bool _permissionGranted = false;
};

} // namespace services
