#include "engine/core/Preferences.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"

namespace engine {

// The file: {"values": {"key": {"int": 1} | {"float": 0.5} | {"string": "text"}}}.
void PreferencesState::Load() {
    loaded = true;
    values.clear();
    std::string text;
    if (!std::filesystem::exists(file) || !ReadWholeFile(file, text)) return;
    try {
        Json root = Json::parse(text);
        for (auto& [key, entry] : root.at("values").items()) {
            if (entry.contains("int"))
                values[key] = entry["int"].get<int>();
            else if (entry.contains("float"))
                values[key] = entry["float"].get<float>();
            else if (entry.contains("string"))
                values[key] = entry["string"].get<std::string>();
        }
    } catch (const std::exception& e) {
        values.clear();
        Debug::LogWarning("The preference file " + file.string() + " cannot be read (" + e.what() +
                          "); starting with no preferences.");
    }
}

void PreferencesState::Save() const {
    if (!loaded) return;
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value))
            entries[key] = Json{{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            entries[key] = Json{{"float", detail::FloatToJson(*f)}};
        else
            entries[key] = Json{{"string", std::get<std::string>(value)}};
    }
    Json root = Json{{"values", entries}};
    std::string error;
    if (!WriteFileAtomically(file, root.dump(2), &error)) Debug::LogError("Preferences not saved: " + error);
}

namespace {
PreferencesState& P() {
    auto& preferences = CurrentState().preferences;
    preferences.EnsureLoaded();
    return preferences;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    auto it = P().values.find(key);
    if (it == P().values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}
} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void Preferences::SetInt(std::string_view key, int value) {
    P().values[std::string(key)] = value;
}
void Preferences::SetFloat(std::string_view key, float value) {
    P().values[std::string(key)] = value;
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    P().values[std::string(key)] = std::string(value);
}
bool Preferences::HasKey(std::string_view key) {
    return P().values.find(key) != P().values.end();
}
void Preferences::DeleteKey(std::string_view key) {
    auto it = P().values.find(key);
    if (it != P().values.end()) P().values.erase(it);
}
void Preferences::DeleteAll() {
    P().values.clear();
}
void Preferences::Save() {
    P().Save();
}

} // namespace engine
