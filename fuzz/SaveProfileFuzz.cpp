// A save file as it may be found on a device: gzip bytes to a profile. Anything unreadable must
// end in an exception the loader catches (so the next older file is tried), never in anything
// else; a profile that loads writes a text that reads back to the same text.
//
// The first byte chooses the input's form: odd, the rest is the file's bytes as they are; even,
// the rest is the JSON text, compressed here, so that mutations reach the profile's reader
// instead of dying in the decompressor.
#include "engine/core/Object.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/JsonUtility.h"
#include "game/GameProfile/GameProfile.h"
#include "support/FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

void Destroy(game::GameProfile*& profile) {
    if (profile) engine::Object::DestroyImmediate(profile);
    profile = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = fuzz::FuzzEngine();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = (data[0] & 1) ? std::string(rest) : engine::Gzip::Compress(rest);
    game::GameProfile* profile = nullptr;
    bool loaded = false;
    try {
        loaded = game::GameProfile::LoadBytes(profile, bytes, true);
    } catch (const std::exception&) {
        loaded = false;
    }
    if (loaded && profile) {
        const std::string written = engine::JsonUtility::ToJson(*profile);
        game::GameProfile* again = nullptr;
        try {
            game::GameProfile::LoadJson(again, written, false);
        } catch (const std::exception&) {
            std::abort(); // what the game writes it must read
        }
        if (!again || engine::JsonUtility::ToJson(*again) != written) std::abort();
        Destroy(again);
    }
    Destroy(profile);
    engine.CollectDestroyed();
    return 0;
}
