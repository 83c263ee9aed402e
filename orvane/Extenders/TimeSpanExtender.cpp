/*
 * Formats a time span as its two largest units, or as seconds alone below a minute. Smaller units
 * are dropped, so 3661 seconds read "1h 01m".
 */
#include "orvane/Extenders/TimeSpanExtender.h"

#include "engine/globalization/Format.h"

namespace orvane {

std::string TimeSpanExtender::ToFormattedString(engine::TimeSpan timeSpan) {
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    if (timeSpan < engine::TimeSpan::Zero()) {
        // MinValue has no positive counterpart; a tick less does not show.
        engine::TimeSpan length =
            timeSpan == engine::TimeSpan::MinValue() ? engine::TimeSpan::MaxValue() : timeSpan.Duration();
        // The length is never negative, so the call nests only once.
        return culture.NumberFormat().negativeSign + ToFormattedString(length);
    }
    if (timeSpan.TotalDays() >= 1)
        return engine::Format(culture, "{0:0}d {1:0}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.TotalHours() >= 1)
        return engine::Format(culture, "{0:0}h {1:00}m", timeSpan.Hours(), timeSpan.Minutes());
    // Hours and days are zero by now, so zero minutes means less than a minute in all.
    if (timeSpan.Minutes() <= 0) return engine::Format(culture, "{0:0}s", timeSpan.Seconds());
    return engine::Format(culture, "{0:0}m {1:00}s", timeSpan.Minutes(), timeSpan.Seconds());
}

} // namespace orvane
