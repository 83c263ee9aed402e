#pragma once

#include <functional>
#include <string>

namespace orvane {

// What an analytics back-end answers to one event.
enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

const char* AnalyticsResultName(AnalyticsResult result);

// Sends one analytics event and logs how it went.
class AnalyticsEventUtils {
public:
    static constexpr const char* SendAnalyticsKey = "Debug.SendAnalytics";
    using AnalyticsEventCall = std::function<AnalyticsResult()>;

    // In an editor the event is only logged unless the preference SendAnalyticsKey is set.
    static void Send(const AnalyticsEventCall& eventCall, const std::string& eventName = "");
};

} // namespace orvane
