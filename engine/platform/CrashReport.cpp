/*
 * Appends each metadata write to a history, while a map keeps the latest value per key.
 */
#include "engine/platform/CrashReport.h"

namespace engine {

void CrashReport::SetUserMetadata(std::string key, std::string value) {
    // Copies both strings, because the next line moves them away.
    _writes.emplace_back(key, value);
    _metadata.insert_or_assign(std::move(key), std::move(value));
}

std::optional<std::string> CrashReport::UserMetadata(std::string_view key) const {
    auto it = _metadata.find(key);
    if (it == _metadata.end()) return std::nullopt;
    return it->second;
}

} // namespace engine
