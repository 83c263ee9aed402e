#pragma once

#include "engine/time/TimeSpan.h"

#include <string>

namespace orvane {

class TimeSpanExtender {
public:
    // "2d 5h", "3h 07m", "5m 03s", "45s", in the current culture; a negative span is its
    // sign before the text of its length ("-1m 30s").
    static std::string ToFormattedString(engine::TimeSpan timeSpan);
};

} // namespace orvane
