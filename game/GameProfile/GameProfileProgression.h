#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace game {

// A record of named done-flags, reached by name or by the hash of the name. A subtype lists its
// flags with Flag in its constructor.
class GameProfileProgression {
public:
    virtual ~GameProfileProgression() = default;

    // False for a name that names no flag.
    bool GetIsDone(std::string_view key) const { return GetIsDone(Hash(key)); }
    bool GetIsDone(std::int32_t keyHash) const;
    // Nothing for a name that names no flag.
    void SetIsDone(std::string_view key, bool value) { SetIsDone(Hash(key), value); }
    void SetIsDone(std::int32_t keyHash, bool value);

    static std::int32_t Hash(std::string_view key);

protected:
    GameProfileProgression() = default;
    GameProfileProgression(const GameProfileProgression&) = delete;
    GameProfileProgression& operator=(const GameProfileProgression&) = delete;

    void Flag(std::string_view name, bool& field) { _flags[Hash(name)] = &field; }

private:
    std::unordered_map<std::int32_t, bool*> _flags;
};

} // namespace game
