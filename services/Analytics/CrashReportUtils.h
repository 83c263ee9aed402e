#pragma once

#include <string>

namespace services {

// The user metadata sent along with crash reports.
class CrashReportUtils {
public:
    static void SetMetadata(const std::string& key, const std::string& value);
};

} // namespace services
