#pragma once

namespace game {

class IUnitMetaCard;

// Anything that stands for a unit card: the card itself, a card widget...
class IUnitMetaCardProvider {
public:
    virtual ~IUnitMetaCardProvider() = default;
    virtual IUnitMetaCard* MetaCard() = 0;
};

} // namespace game
