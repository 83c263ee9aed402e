#pragma once

#include "game/GameData/DataEnumerator.h"

namespace game {

// A read-only list of data assets with a membership test; with a row type, a read-only list of
// rows keyed by their assets.
template <class TData, class TRow = void>
class IDataTable;

template <class TData>
class IDataTable<TData, void> {
public:
    virtual ~IDataTable() = default;
    virtual int Count() = 0;
    // The item by index; ArgumentOutOfRangeException outside the list.
    virtual TData* At(int index) = 0;
    virtual bool Contains(TData* data) = 0;
    virtual DataEnumerator<TData*>& GetEnumerator() = 0;
};

template <class TData, class TRow>
class IDataTable {
public:
    virtual ~IDataTable() = default;
    virtual int Count() = 0;
    virtual TRow* At(int index) = 0;
    virtual IDataTable<TData>& Keys() = 0;
    // KeyNotFoundException for an asset without a row.
    virtual TRow* Row(TData* data) = 0;
    virtual bool ContainsData(TData* data) = 0;
    virtual bool TryGetRow(TData* data, TRow*& row) = 0;
    virtual DataEnumerator<TRow*>& GetEnumerator() = 0;
};

} // namespace game
