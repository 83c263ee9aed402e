#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// What the perk shop shows of a perk and applies.
class IPerk {
public:
    enum class RarityType { Uncommon = 0, Rare = 1, Epic = 2 };

    // Where an applied perk's effect flies in from: the shop item sets it to its own position
    // just before applying and clears it right after.
    static inline std::optional<engine::Vector2> ApplyPosition;

    virtual ~IPerk() = default;
    virtual bool CanStack() const = 0;
    virtual RarityType Rarity() const = 0;
    virtual float GetDrawWeight() const = 0;
    virtual void OnDrawn() = 0;
    // None hides the picture.
    virtual engine::Sprite* GetPictureForeground() const = 0;
    virtual engine::Sprite* GetPictureBackground() const = 0;
    virtual std::string GetPictureLabel() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual bool TryApply() = 0;
};

} // namespace game
