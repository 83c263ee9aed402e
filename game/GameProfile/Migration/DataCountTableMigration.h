#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "game/GameData/DataCountTable.h"
#include "game/GameData/IDataCountTable.h"

#include <vector>

namespace game {

// The saved layout of a count table (`_slots` of `_data` and `_count`), for migration steps.
// Only the slot count and the slots by index work.
template <class TData>
class DataCountTableMigration : public IDataCountTable<TData> {
public:
    // The same rows as the count table's.
    using Slot = typename DataCountTable<TData>::DataCount;

    static void DeclareFields(engine::FieldSet<DataCountTableMigration>& fields) {
        fields.Add("_slots", &DataCountTableMigration::_slots);
    }

    int Count() override { return int(_slots.size()); }
    IDataCount<TData>* At(int index) override {
        if (index < 0 || std::size_t(index) >= _slots.size())
            throw engine::ArgumentOutOfRangeException("index");
        return &_slots[std::size_t(index)];
    }
    int TotalDataCount() override { throw engine::NotImplementedException(); }
    int GetDataCount(TData*) override { throw engine::NotImplementedException(); }
    DataEnumerator<IDataCount<TData>*>& GetEnumerator() override { throw engine::NotImplementedException(); }

    std::vector<Slot> _slots;
};

} // namespace game
