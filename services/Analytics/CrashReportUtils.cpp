/*
 * Hands the key and value on unchanged to the current crash reporter as user metadata.
 */
#include "services/Analytics/CrashReportUtils.h"

#include "engine/platform/CrashReport.h"

namespace services {

void CrashReportUtils::SetMetadata(const std::string& key, const std::string& value) {
    engine::CrashReport::Current().SetUserMetadata(key, value);
}

} // namespace services
