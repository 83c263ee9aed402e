#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key/value preference store, kept as a file in the persistent data folder. Changes are
// written by Save, and when the application pauses or quits; writes go through a temporary
// file and a rename, so a crash mid-write leaves the previous file whole.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
