/*
 * Keeps rows in a vector for order and ownership, beside a map from asset to row for lookup and a
 * cached sum of the counts. Loading or copying fills just the vector; the first call that needs
 * resolved assets runs Initialize, which builds the map and the sum. Add and Remove then keep all
 * three in step and flag the table's single enumerator, so a walk in progress throws at its next
 * step. Rows taken out by Remove or Clear go to a pool shared by the tables of the same asset
 * type.
 */
#pragma once

#include "engine/core/Codec.h"
#include "game/GameData/DataEnumerator.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/DataTable.h"
#include "game/GameData/IDataCountTable.h"
#include "orvane/Pooling/SimplePool.h"
#include "orvane/Utils/DebugUtils.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

namespace detail {

// Used for log text; the typeid fallback gives an implementation-defined name.
template <class TData>
std::string DataTypeName() {
    if constexpr (requires { TData::StaticType(); })
        return TData::StaticType().Name();
    else
        return typeid(TData).name();
}

} // namespace detail

// A saved multiset of data assets: rows of an asset and its count, saved as {"_slots": [...]}.
// Rows whose id no longer resolves are dropped on first use, and rows of one asset merged.
template <class TData>
class DataCountTable : public IDataCountTable<TData> {
public:
    class DataCount final : public IDataCount<TData> {
    public:
        static void DeclareFields(engine::FieldSet<DataCount>& fields) {
            fields.Add("_data", &DataCount::_data).Add("_count", &DataCount::_count);
        }
        TData* Data() override { return _data.Data(); }
        int Count() const override { return _count; }
        // Negative values are stored as 0. The table's cached total is not touched here, so
        // whoever changes a row must adjust it too.
        void SetCount(int count) { _count = std::max(count, 0); }
        const std::string& DataId() const { return _data.Id(); }
        void SetData(TData* data) { _data = DataIdReference<TData>(data); }

    private:
        DataIdReference<TData> _data;
        int _count = 0;
    };
    using Enumerator = FunctionEnumerator<IDataCount<TData>*>;

    static orvane::SimplePool<DataCount>& SimplePool() {
        static orvane::SimplePool<DataCount> pool(256);
        return pool;
    }

    DataCountTable() = default;
    // The enumerator's lambdas capture this and the map points into the owned rows, so a
    // memberwise copy would refer to the source table.
    DataCountTable(const DataCountTable&) = delete;
    DataCountTable& operator=(const DataCountTable&) = delete;
    ~DataCountTable() override { Clear(); }

    // Counts rows, not units: A:5 and B:1 give 2 here and 6 from TotalDataCount.
    int Count() override {
        Initialize();
        return int(_slots.size());
    }
    int TotalDataCount() override {
        Initialize();
        if (_totalDataCount == -1) {
            _totalDataCount = 0;
            for (const auto& slot : _slots)
                _totalDataCount += slot->Count();
        }
        return _totalDataCount;
    }
    // The row stays owned by the table, and its index can shift when an earlier row is removed.
    IDataCount<TData>* At(int index) override {
        Initialize();
        detail::CheckIndex(index, _slots.size());
        return _slots[std::size_t(index)].get();
    }
    int GetDataCount(TData* data) override {
        Initialize();
        auto it = _dictionary.find(data);
        return it == _dictionary.end() ? 0 : it->second->Count();
    }
    // A table has one enumerator, so a nested walk over the same table throws. The caller must
    // dispose it after walking, as Enumerate does, or the next call here throws as well.
    DataEnumerator<IDataCount<TData>*>& GetEnumerator() override {
        Initialize();
        return StartEnumeration<IDataCount<TData>*>(_enumerator);
    }

    // The count added: 0 for a count of 0 or less.
    int Add(TData* data, int count) {
        Initialize();
        if (count <= 0) return 0;
        if (auto it = _dictionary.find(data); it != _dictionary.end()) {
            it->second->SetCount(it->second->Count() + count);
        } else {
            // A pooled row may have been used before, so both its asset and its count are
            // overwritten before it joins the table.
            std::unique_ptr<DataCount> slot = SimplePool().Get();
            slot->SetData(data);
            slot->SetCount(count);
            _dictionary.emplace(data, slot.get());
            _slots.push_back(std::move(slot));
        }
        // Relies on Initialize having cached the total, which therefore still excludes this
        // change: with A:3 alone, adding 2 makes the row 5 and the total 3 + 2 = 5. A fresh sum at
        // this point would count the 2 twice.
        _totalDataCount = TotalDataCount() + count;
        _enumerator.TableChanged = true;
        return count;
    }
    // The count removed: at most what the asset had.
    int Remove(TData* data, int count) {
        Initialize();
        auto it = _dictionary.find(data);
        if (it == _dictionary.end()) return 0;
        DataCount* slot = it->second;
        // Asking for 8 of an asset that has 5 removes 5; a negative request ends at the check
        // below with 0.
        const int n = std::min(count, slot->Count());
        if (n <= 0) return 0;
        slot->SetCount(slot->Count() - n);
        if (slot->Count() == 0) {
            // The map entry goes first, then the row is found by address, since the vector owns it
            // and the map holds a bare pointer.
            _dictionary.erase(it);
            auto at =
                std::find_if(_slots.begin(), _slots.end(), [&](const auto& s) { return s.get() == slot; });
            SimplePool().Release(std::move(*at));
            _slots.erase(at);
        }
        _totalDataCount = TotalDataCount() - n;
        _enumerator.TableChanged = true;
        return n;
    }
    void Clear() {
        for (auto& slot : _slots)
            SimplePool().Release(std::move(slot));
        _slots.clear();
        _dictionary.clear();
        _totalDataCount = 0;
        _enumerator.TableChanged = true;
        // An empty table has nothing left to resolve. Code that fills the rows after Clear must
        // set this back to false, or the map would stay empty.
        _isInitialized = true;
    }

private:
    friend struct engine::Codec<DataCountTable>;

    void Initialize() {
        if (_isInitialized) return;
        _totalDataCount = 0;
        // Walks from the back so that erasing a row does not shift those still to be visited. The
        // last of several duplicates is therefore the one kept: A:2, B:1, A:3 becomes B:1, A:5
        // with a total of 6.
        for (std::size_t i = _slots.size(); i-- > 0;) {
            DataCount* slot = _slots[i].get();
            TData* data = slot->Data();
            if (!data) {
                orvane::DebugUtils::Log("<color=orange>Remove row invalid data id '" + slot->DataId() +
                                            "' of type '" + detail::DataTypeName<TData>() + "'</color>",
                                        "DataCountTable");
                _slots.erase(_slots.begin() + std::ptrdiff_t(i));
                continue;
            }
            // Added before the duplicate check, so a merged row's units are already in the total
            // and the merge must not add them again.
            _totalDataCount += slot->Count();
            auto [it, added] = _dictionary.try_emplace(data, slot);
            if (!added) {
                orvane::DebugUtils::Log("<color=orange>Duplicate data id '" + slot->DataId() + "' of type '" +
                                            detail::DataTypeName<TData>() +
                                            ", merging count with existing'</color>",
                                        "DataCountTable");
                // The duplicate's count has to be read before the erase, which destroys the row.
                it->second->SetCount(it->second->Count() + slot->Count());
                _slots.erase(_slots.begin() + std::ptrdiff_t(i));
            }
        }
        _isInitialized = true;
    }

    std::vector<std::unique_ptr<DataCount>> _slots;
    // -1 means not summed yet.
    int _totalDataCount = -1;
    std::unordered_map<TData*, DataCount*> _dictionary;
    // These read the rows without initializing, so GetEnumerator has to do that before handing the
    // enumerator out.
    Enumerator _enumerator{[this] { return int(_slots.size()); },
                           [this](int i) -> IDataCount<TData>* { return _slots[std::size_t(i)].get(); }};
    bool _isInitialized = false;
};

} // namespace game

namespace engine {

// A count table is saved as {"_slots": [row, ...]}.
template <class TData>
struct Codec<game::DataCountTable<TData>> {
    using Table = game::DataCountTable<TData>;
    using Slot = typename Table::DataCount;

    static void Read(const Json& j, Table& v, ReadContext& c) {
        if (auto slots = game::detail::ReadRowList<Slot>(j, "_slots", c)) {
            // Empties the map before the old rows are replaced, so no pointer to them remains. If
            // no row list was read, the table keeps its contents.
            v.Clear();
            v._slots = std::move(*slots);
            v._totalDataCount = -1;
            // Defers looking up the assets until the table is first used.
            v._isInitialized = false;
        }
    }
    static Json Write(const Table& v, WriteContext& c) {
        // Passes on the rows as they stand: a table that was loaded but not used since still
        // includes its unresolved and duplicate rows.
        return game::detail::WriteRowList(v._slots, "_slots", c);
    }
    static void Copy(const Table& source, Table& destination, CloneContext& c) {
        destination.Clear();
        destination._slots = game::detail::CopyRowList(source._slots, c);
        // Clear has marked the destination as initialized with a total of 0, so both are reset
        // after the rows are in place to make the copy build its own map and sum.
        destination._totalDataCount = -1;
        destination._isInitialized = false;
    }
};

} // namespace engine
