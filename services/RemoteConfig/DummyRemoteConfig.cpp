/*
 * Looks a key up in the editor's list and converts its text to the type that the caller's default
 * value holds. That default thus serves twice: its variant index picks the parser, and it is the
 * answer when the look-up or the conversion fails.
 */
#include "services/RemoteConfig/DummyRemoteConfig.h"

#include "engine/core/Time.h"
#include "engine/globalization/Format.h"
#include "services/InvariantParsing.h"

namespace services {

ENGINE_REGISTER_TYPE(DummyRemoteConfig)

namespace {

// The indexes follow the order of the variant's alternatives and must match those in Convert.
const char* TypeName(const RemoteConfigValue& value) {
    switch (value.index()) {
    case 0:
        return "Boolean";
    case 1:
        return "Int32";
    case 2:
        return "Single";
    case 3:
        return "Double";
    default:
        return "String";
    }
}

RemoteConfigValue Convert(const std::string& text, const RemoteConfigValue& as) {
    switch (as.index()) {
    case 0:
        return InvariantParsing::ParseBoolean(text);
    case 1:
        return InvariantParsing::ParseInt32(text);
    case 2:
        return float(InvariantParsing::ParseDouble(text));
    case 3:
        return InvariantParsing::ParseDouble(text);
    default:
        return text;
    }
}

std::string Text(const RemoteConfigValue& value) {
    return std::visit([](const auto& v) { return engine::Format("{0}", v); }, value);
}

} // namespace

bool DummyRemoteConfig::IsReady() const {
    // Strictly greater, so even a delay of 0 is not ready at game time 0.
    return engine::Time::GameTime() > _initializationDelay;
}

RemoteConfigValue DummyRemoteConfig::GetRemoteValue(const std::string& key,
                                                    const RemoteConfigValue& defaultValue) {
    const KeyValuePair* entry = nullptr;
    // The search ends at the first match even if that entry has no value; a later duplicate is not
    // tried.
    for (const auto& pair : _testConfig)
        if (pair.Key == key) {
            entry = &pair;
            break;
        }
    if (!entry || !entry->Value) {
        if (_showWarningLogs)
            Log("\"" + key + "\": key not found, defaulting to \"" + Text(defaultValue) + "\"",
                engine::LogType::Warning);
        return defaultValue;
    }
    try {
        return Convert(*entry->Value, defaultValue);
    } catch (const std::exception& e) {
        // With an int default, the text "abc" ends here: the error is logged whatever
        // `_showWarningLogs` says, and the default is returned.
        Log(std::string("Error on ") + TypeName(defaultValue) + " value \"" + *entry->Value +
                "\": " + e.what(),
            engine::LogType::Error);
        return defaultValue;
    }
}

} // namespace services
