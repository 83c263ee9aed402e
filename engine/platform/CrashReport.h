#pragma once

#include "engine/core/Engine.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Stand-in for the crash reporter's user metadata: key/value texts sent along with a crash
// report. It keeps every write in order and the current value of each key.
class CrashReport final : public EngineModule {
public:
    explicit CrashReport(Engine&) {}

    static CrashReport& Current() { return Engine::Current().Module<CrashReport>(); }

    void SetUserMetadata(std::string key, std::string value);
    // None when the key was never set.
    std::optional<std::string> UserMetadata(std::string_view key) const;

    // Every write, oldest first.
    const std::vector<std::pair<std::string, std::string>>& Writes() const { return _writes; }

private:
    std::map<std::string, std::string, std::less<>> _metadata;
    std::vector<std::pair<std::string, std::string>> _writes;
};

} // namespace engine
