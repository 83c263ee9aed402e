/*
 * Reads and writes a subtype's own bool fields through pointers keyed by name hash, so a set
 * changes the field itself; names with equal hashes share one entry, which points to the field
 * listed last.
 */
#include "game/GameProfile/GameProfileProgression.h"

#include "engine/core/StringHash.h"

namespace game {

std::int32_t GameProfileProgression::Hash(std::string_view key) {
    return engine::StringHash(key);
}

bool GameProfileProgression::GetIsDone(std::int32_t keyHash) const {
    auto it = _flags.find(keyHash);
    return it != _flags.end() && *it->second;
}

void GameProfileProgression::SetIsDone(std::int32_t keyHash, bool value) {
    if (auto it = _flags.find(keyHash); it != _flags.end()) *it->second = value;
}

} // namespace game
