// The preference file as it may be found on a device. Loading keeps what it can read, saving
// never fails, and what was kept reads back the same after a save.
#include "engine/core/EngineState.h"
#include "support/FuzzEngine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <variant>

namespace {

bool Same(const engine::PreferencesState::Value& a, const engine::PreferencesState::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& preferences = fuzz::FuzzEngine().State().preferences;
    std::ofstream(preferences.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    preferences.loaded = false;
    preferences.EnsureLoaded();
    const auto kept = preferences.values;
    preferences.Save();
    preferences.loaded = false;
    preferences.EnsureLoaded();
    if (preferences.values.size() != kept.size()) std::abort();
    for (const auto& [key, value] : kept) {
        auto it = preferences.values.find(key);
        if (it == preferences.values.end() || !Same(it->second, value)) std::abort();
    }
    return 0;
}
