/*
 * Gates and reports one analytics call: the caller passes the back-end request as a callable, Send
 * decides whether to run it, and the returned result picks the log line.
 */
#include "orvane/Utils/AnalyticsEventUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Preferences.h"
#include "engine/globalization/Format.h"

namespace orvane {

// The switch has no default; a value cast from outside the enumeration falls through to "Unknown",
// so the pointer is never null.
const char* AnalyticsResultName(AnalyticsResult result) {
    switch (result) {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::NotInitialized:
        return "NotInitialized";
    case AnalyticsResult::AnalyticsDisabled:
        return "AnalyticsDisabled";
    case AnalyticsResult::TooManyItems:
        return "TooManyItems";
    case AnalyticsResult::SizeLimitReached:
        return "SizeLimitReached";
    case AnalyticsResult::TooManyRequests:
        return "TooManyRequests";
    case AnalyticsResult::InvalidData:
        return "InvalidData";
    case AnalyticsResult::UnsupportedPlatform:
        return "UnsupportedPlatform";
    }
    return "Unknown";
}

void AnalyticsEventUtils::Send(const AnalyticsEventCall& eventCall, const std::string& eventName) {
    // A preference that was never stored reads as 0, so an editor skips eventCall entirely;
    // outside an editor the preference is not consulted.
    if (engine::Application::IsEditor() && engine::Preferences::GetInt(SendAnalyticsKey, 0) == 0) {
        engine::Debug::Log(engine::Format("<color=cyan><b>ANALYTICS</b> \u25BA</color> {0}", eventName));
        return;
    }
    const AnalyticsResult result = eventCall();
    // The failure format puts the result, argument {1}, before the event name, argument {0}.
    if (result != AnalyticsResult::Ok)
        engine::Debug::Log(
            engine::Format("ANALYTICS FAILED ({1}) \u25BA {0}", eventName, AnalyticsResultName(result)));
    else
        engine::Debug::Log(engine::Format("ANALYTICS \u25BA {0}", eventName));
}

} // namespace orvane
