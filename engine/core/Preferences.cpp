/*
 * Keeps a set of typed key/value preferences in memory and mirrors it to a JSON file. The static
 * accessors reach the current engine state's preferences through P(), which has them loaded before
 * they are used. Setters and deletions change only the map in memory; nothing reaches the file
 * until Save writes the whole map out again. Loading is tolerant: an unparsable file yields no
 * preferences, and a malformed entry is dropped with a warning while the others stay.
 */
#include "engine/core/Preferences.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// The unsigned case is tested apart because reading a huge unsigned number as int64 would wrap:
// 18446744073709551615 would become -1 and pass the range check. A number written as 1.0 is a
// float to the parser and is refused.
bool IsInt(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const auto wide = value.get<std::int64_t>();
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

} // namespace

// The file: {"values": {"key": {"int": 1} | {"float": 0.5} | {"string": "text"}}}. A float that
// is not finite is written as "NaN", "Infinity" or "-Infinity".
void PreferencesState::Load() {
    // Set before any early return, so a missing or malformed file still counts as loaded. Save
    // does nothing while this is false.
    loaded = true;
    values.clear();
    std::string text;
    if (!std::filesystem::exists(file) || !ReadWholeFile(file, text)) return;
    Json root;
    try {
        root = Json::parse(text);
        // at() throws when the key is missing or the root is not an object, so the catch below
        // handles those cases together with syntax errors.
        if (!root.at("values").is_object()) throw std::runtime_error("\"values\" is not an object");
    } catch (const std::exception& e) {
        Debug::LogWarning("The preference file " + file.string() + " cannot be read (" + e.what() +
                          "); starting with no preferences.");
        return;
    }
    // One bad entry costs only itself.
    for (auto& [key, entry] : root["values"].items()) {
        auto drop = [&, key = key](const char* why) {
            Debug::LogWarning("The preference \"" + key + "\" in " + file.string() + " is dropped: " + why +
                              ".");
        };
        // The single member's name is the kind and its value the payload, so {"int": 1, "float":
        // 2} is dropped. The size check also guarantees that begin() below points at a member.
        if (!entry.is_object() || entry.size() != 1) {
            drop("expected one of int, float and string");
            continue;
        }
        const Json& value = entry.begin().value();
        const std::string& kind = entry.begin().key();
        if (kind == "int") {
            if (!IsInt(value)) {
                drop("not a 32-bit integer");
                continue;
            }
            values[key] = value.get<int>();
        } else if (kind == "float") {
            ReadContext context;
            context.file = file.string();
            try {
                // The right side of the assignment is evaluated first, so a value that throws
                // leaves no entry behind under this key.
                values[key] = detail::JsonToFloat(value, context);
            } catch (const ContentException&) {
                drop("not a number");
            }
        } else if (kind == "string" && value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            drop("expected one of int, float and string");
        }
    }
}

void PreferencesState::Save() const {
    // Without a load the map says nothing about the file, and writing it would replace the stored
    // preferences with an empty set.
    if (!loaded) return;
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) {
            entries[key] = Json{{"int", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            Json number = detail::FloatToJson(*f);
            // JSON has no number for these values and the library would dump them as null, so text
            // replaces the converted number.
            if (std::isnan(*f))
                number = "NaN";
            else if (std::isinf(*f))
                number = *f > 0 ? "Infinity" : "-Infinity";
            entries[key] = Json{{"float", number}};
        } else {
            // Relies on the variant holding only int, float or string; std::get would throw for
            // another alternative.
            entries[key] = Json{{"string", std::get<std::string>(value)}};
        }
    }
    Json root = Json{{"values", entries}};
    // Bytes that are not UTF-8 (in a key or a text) are written as U+FFFD: the save never fails.
    std::string error;
    // A failed write is only logged; the caller gets no result to check.
    if (!WriteFileAtomically(file, root.dump(2, ' ', false, Json::error_handler_t::replace), &error))
        Debug::LogError("Preferences not saved: " + error);
}

namespace {
PreferencesState& P() {
    auto& preferences = CurrentState().preferences;
    preferences.EnsureLoaded();
    return preferences;
}

// No conversion between kinds: after SetInt("x", 3), GetFloat("x", 1.5) returns 1.5.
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
    // Replaces the stored kind as well as the value, so a key that held a string becomes an int.
    P().values[std::string(key)] = value;
}
void Preferences::SetFloat(std::string_view key, float value) {
    P().values[std::string(key)] = value;
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    P().values[std::string(key)] = std::string(value);
}
bool Preferences::HasKey(std::string_view key) {
    // True for a value of whichever kind, so a typed getter can still return its default for this
    // key.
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
