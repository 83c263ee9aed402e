#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace game {

class IPerk;

// What the player owns inside one match and loses when it ends: the coins and the perks bought.
class PlayerResources {
public:
    enum class ResourcePointType { Coin = 0 };
    static constexpr int DrawnPerkCount = 3;

    int CoinResourcePoints() const { return _coinResourcePoints; }
    // Refreshes the HUD's coin counter (at once), the perk shop and the buy slot.
    void SetCoinResourcePoints(int value);
    const std::vector<IPerk*>& Perks() const { return _perks; }

    // Applies the perk; only a perk that applies is kept. Takes no coins.
    bool TryAddPerk(IPerk* perk);
    // Up to three of the registry's perks by weight, without repeats; an owned perk that does
    // not stack weighs 0. Each drawn perk is told so.
    std::vector<IPerk*> DrawPerks() const;
    // Coins won in combat: added at once; the counter catches up as the icons arrive.
    void SpawnCollectResourcePoints(ResourcePointType resourcePointType, engine::Vector2 startPosition,
                                    int count, float radius, float angle);

private:
    std::vector<IPerk*> _perks;
    int _coinResourcePoints = 0;
};

} // namespace game
