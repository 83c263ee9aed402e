#pragma once

namespace game {

// What a hit did: the value dealt (or healed) and whether it healed.
struct HitResult {
    int Value = 0;
    bool IsRegen = false;
};

} // namespace game
