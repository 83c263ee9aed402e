#pragma once

#include "game/GameData/IDataTableRow.h"

namespace game {

// A row of a count table: an asset and how many of it.
template <class TData>
class IDataCount : public IDataTableRow<TData> {
public:
    virtual int Count() const = 0;
};

} // namespace game
