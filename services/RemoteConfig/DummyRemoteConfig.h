#pragma once

#include "engine/core/Codec.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// Remote configuration answered from a list of key and value texts set in the editor; ready
// once `_initializationDelay` seconds of game time have passed since start-up.
class DummyRemoteConfig : public RemoteConfig {
    ENGINE_OBJECT(DummyRemoteConfig, RemoteConfig)
public:
    struct KeyValuePair {
        std::string Key;
        std::optional<std::string> Value; // none: the entry has no value

        static void DeclareFields(engine::FieldSet<KeyValuePair>& f) {
            f.Add("Key", &KeyValuePair::Key).Add("Value", &KeyValuePair::Value);
        }
    };

    static void DeclareFields(engine::FieldSet<DummyRemoteConfig>& f) {
        f.Add("_initializationDelay", &DummyRemoteConfig::_initializationDelay)
            .Add("_testConfig", &DummyRemoteConfig::_testConfig)
            .Add("_showWarningLogs", &DummyRemoteConfig::_showWarningLogs);
    }

    bool IsReady() const override;

protected:
    // The first entry with exactly this key, converted under the invariant culture; the default
    // when there is none or it does not convert.
    RemoteConfigValue GetRemoteValue(const std::string& key, const RemoteConfigValue& defaultValue) override;

private:
    float _initializationDelay = 1.f;
    std::vector<KeyValuePair> _testConfig;
    bool _showWarningLogs = false;
};

} // namespace services
