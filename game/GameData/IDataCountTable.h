#pragma once

#include "game/GameData/DataEnumerator.h"
#include "game/GameData/IDataCount.h"

namespace game {

// A multiset of data assets: each asset once with its count.
template <class TData>
class IDataCountTable {
public:
    virtual ~IDataCountTable() = default;
    virtual int Count() = 0;
    virtual int TotalDataCount() = 0;
    virtual IDataCount<TData>* At(int index) = 0;
    virtual int GetDataCount(TData* data) = 0;
    virtual DataEnumerator<IDataCount<TData>*>& GetEnumerator() = 0;
};

} // namespace game
