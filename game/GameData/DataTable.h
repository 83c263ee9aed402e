/*
 * Keeps each table as two structures that must agree: a vector that gives the order and is what
 * gets saved, and a hash lookup by asset pointer that answers membership and row queries. Lookups,
 * counts, additions and removals call Initialize first, then change both structures together. In
 * the keyed table the vector owns the rows and the map only borrows them. The codec at the end
 * works on the rows directly and resets the initialized flag, so that the next query rebuilds the
 * map.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "game/GameData/DataEnumerator.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/IDataTable.h"
#include "orvane/Pooling/SimplePool.h"
#include "orvane/Utils/DebugUtils.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

namespace detail {

inline void LogInvalidRow(const std::string& rowText) {
    orvane::DebugUtils::Log("<color=orange>Remove row invalid data id '" + rowText + "'</color>",
                            "DataTable");
}

inline void CheckIndex(int index, std::size_t size) {
    if (index < 0 || std::size_t(index) >= size) throw engine::ArgumentOutOfRangeException("index");
}

} // namespace detail

// Saved sets and keyed tables of data assets. Each persists a plain list (`_list` of id
// references, `_rows` of rows) and builds its lookup on first use, dropping with a notice the
// entries whose id no longer resolves. The table without a row type is an ordered set.
template <class TData, class TRow = void>
class DataTable;

template <class TData>
using DataTableKeyEnumerator = FunctionEnumerator<TData*>;

template <class TData>
class DataTable<TData, void> : public IDataTable<TData> {
public:
    DataTable() = default;
    // A new set of these assets; repeats are skipped.
    template <class Sequence>
    explicit DataTable(const Sequence& datas) {
        for (TData* data : datas)
            Add(data);
    }
    // The enumerator's lambdas capture this, so a copied table would iterate over the original's
    // list.
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    static void DeclareFields(engine::FieldSet<DataTable>& fields) { fields.Add("_list", &DataTable::_list); }

    int Count() override {
        Initialize();
        return int(_list.size());
    }
    // Resolves a copy of the stored reference; does not build the lookup.
    TData* At(int index) override {
        // Until something builds the lookup, an unresolved entry still holds its place here.
        // Calling Count first settles the indexes: with three entries of which the middle one does
        // not resolve, index 1 then gives the former third.
        detail::CheckIndex(index, _list.size());
        return _list[std::size_t(index)];
    }
    bool Contains(TData* data) override {
        Initialize();
        return _set.contains(data);
    }
    DataEnumerator<TData*>& GetEnumerator() override { return StartEnumeration<TData*>(_enumerator); }

    bool Add(TData* data) {
        Initialize();
        if (!_set.insert(data).second) return false;
        _list.emplace_back(data);
        return true;
    }
    void Insert(int index, TData* data) {
        Initialize();
        // An index equal to the size is allowed and appends. The range is tested before the set
        // changes, so a throw cannot leave an asset in the set that the list lacks.
        if (index < 0 || std::size_t(index) > _list.size())
            throw engine::ArgumentOutOfRangeException("index");
        if (!_set.insert(data).second) return;
        _list.emplace(_list.begin() + index, data);
    }
    bool Remove(TData* data) {
        Initialize();
        if (!data) return false;
        _set.erase(data);
        // The list is searched by id text, and the first match alone is erased.
        const std::string id = data->Id();
        auto it = std::find_if(_list.begin(), _list.end(), [&](const auto& r) { return r.Id() == id; });
        if (it == _list.end()) return false;
        _list.erase(it);
        return true;
    }
    void RemoveAt(int index) {
        Initialize();
        detail::CheckIndex(index, _list.size());
        _set.erase(_list[std::size_t(index)].Data());
        _list.erase(_list.begin() + index);
    }
    virtual void Clear() {
        _set.clear();
        _list.clear();
        // The enumerator is flagged so that a loop in progress can notice the change. The table
        // counts as initialized because an empty list has nothing left to resolve.
        _enumerator.TableChanged = true;
        _isInitialized = true;
    }

    // The saved list, as read.
    const std::vector<DataIdReference<TData>>& List() const { return _list; }

private:
    void Initialize() {
        if (_isInitialized) return;
        // Walking from the back keeps the indexes still to be visited valid when an entry is
        // erased: removing index 2 shifts only entries already seen.
        for (std::size_t i = _list.size(); i-- > 0;) {
            if (TData* data = _list[i].Data()) {
                _set.insert(data);
            } else {
                detail::LogInvalidRow(_list[i].ToString());
                _list.erase(_list.begin() + std::ptrdiff_t(i));
            }
        }
        _isInitialized = true;
    }

    std::vector<DataIdReference<TData>> _list;
    std::unordered_set<TData*> _set;
    DataTableKeyEnumerator<TData> _enumerator{
        [this] { return int(_list.size()); },
        [this](int i) { return static_cast<TData*>(_list[std::size_t(i)]); }};
    bool _isInitialized = false;
};

// The map's values point at the row objects, not at vector slots, so they stay valid when the
// vector grows or shifts. A row's asset must not change while the row is in the table, because the
// map keeps the asset it had when it was entered.
template <class TData, class TRow>
class DataTable : public IDataTable<TData, TRow> {
public:
    using Enumerator = FunctionEnumerator<TRow*>;

    // Rows handed back by Clear wait here, shared by every table of the row type.
    static orvane::SimplePool<TRow>& SimplePool() {
        static orvane::SimplePool<TRow> pool(256);
        return pool;
    }

    DataTable() = default;
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;
    // A virtual call in a destructor does not reach a derived override, so this class's own Clear
    // runs and the remaining rows go to the pool.
    ~DataTable() override { Clear(); }

    int Count() override {
        Initialize();
        return int(_rows.size());
    }
    // Does not build the lookup.
    TRow* At(int index) override {
        detail::CheckIndex(index, _rows.size());
        return _rows[std::size_t(index)].get();
    }
    IDataTable<TData>& Keys() override {
        Initialize();
        return _keys;
    }
    TRow* Row(TData* data) override {
        Initialize();
        auto it = _dictionary.find(data);
        if (it == _dictionary.end())
            throw engine::KeyNotFoundException("The given key '" + (data ? data->Id() : std::string("null")) +
                                               "' was not present in the dictionary.");
        return it->second;
    }
    bool ContainsData(TData* data) override {
        Initialize();
        // Null is an error here, whereas TryGetRow and Remove treat it as an asset without a row.
        if (!data) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'key')");
        return _dictionary.contains(data);
    }
    bool TryGetRow(TData* data, TRow*& row) override {
        Initialize();
        // The output is written on a miss as well, so the caller is never left with an old pointer
        // in it.
        auto it = data ? _dictionary.find(data) : _dictionary.end();
        row = it == _dictionary.end() ? nullptr : it->second;
        return row != nullptr;
    }
    DataEnumerator<TRow*>& GetEnumerator() override { return StartEnumeration<TRow*>(_enumerator); }

    // ArgumentException when the row's asset already has a row.
    void Add(std::unique_ptr<TRow> row) {
        Initialize();
        TData* data = row->Data();
        // The map is tried before the row is moved into the vector, so a duplicate throws with
        // both structures unchanged, and the rejected row is destroyed with the parameter.
        if (!_dictionary.try_emplace(data, row.get()).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            (data ? data->Id() : std::string("null")));
        _rows.push_back(std::move(row));
    }
    bool TryAdd(std::unique_ptr<TRow> row) {
        Initialize();
        TData* data = row->Data();
        if (!_dictionary.try_emplace(data, row.get()).second) return false;
        _rows.push_back(std::move(row));
        return true;
    }
    bool Remove(TData* data) {
        Initialize();
        auto it = data ? _dictionary.find(data) : _dictionary.end();
        if (it == _dictionary.end()) return false;
        // The pointer is saved before its map entry goes, since the scan for the owner in _rows
        // compares against it. The row is destroyed here, not handed to the pool as in Clear.
        TRow* row = it->second;
        _dictionary.erase(it);
        std::erase_if(_rows, [&](const auto& r) { return r.get() == row; });
        return true;
    }
    bool Remove(TRow* row) { return Remove(row->Data()); }
    void RemoveAt(int index) {
        Initialize();
        detail::CheckIndex(index, _rows.size());
        // The map entry has to go first, because its key is read from the row that the next
        // statement destroys.
        _dictionary.erase(_rows[std::size_t(index)]->Data());
        _rows.erase(_rows.begin() + index);
    }
    virtual void Clear() {
        // Between this loop and the clearing of the map, the entries point at rows the table no
        // longer owns, so nothing may query the table in between.
        for (auto& row : _rows)
            SimplePool().Release(std::move(row));
        _dictionary.clear();
        _rows.clear();
        _enumerator.TableChanged = true;
        _isInitialized = true;
    }

    const std::vector<std::unique_ptr<TRow>>& Rows() const { return _rows; }

private:
    friend struct engine::Codec<DataTable>;

    // The keys of the table: its rows' assets, in row order.
    class KeysView final : public IDataTable<TData> {
    public:
        explicit KeysView(DataTable& table) : _table(table) {}
        int Count() override { return int(_table._rows.size()); }
        TData* At(int index) override {
            detail::CheckIndex(index, _table._rows.size());
            return _table._rows[std::size_t(index)]->Data();
        }
        bool Contains(TData* data) override { return _table._dictionary.contains(data); }
        DataEnumerator<TData*>& GetEnumerator() override { return _enumerator; }

    private:
        DataTable& _table;
        DataTableKeyEnumerator<TData> _enumerator{
            [this] { return int(_table._rows.size()); },
            [this](int i) { return _table._rows[std::size_t(i)]->Data(); }};
    };

    void Initialize() {
        if (_isInitialized) return;
        for (std::size_t i = _rows.size(); i-- > 0;) {
            TRow* row = _rows[i].get();
            TData* data = row->Data();
            if (!data) {
                detail::LogInvalidRow(row->ToString());
                _rows.erase(_rows.begin() + std::ptrdiff_t(i));
                continue;
            }
            // The walk goes from the last row to the first: of two rows of one asset, the
            // earlier one is kept.
            auto [it, added] = _dictionary.try_emplace(data, row);
            // With rows A, B, A the walk enters the last A and then B, and on meeting the first A
            // it logs and erases the last one and points the entry at the first. The erased row
            // lies behind index i, so the indexes still to be visited do not move.
            if (!added) {
                TRow* later = it->second;
                orvane::DebugUtils::Log("<color=orange>Remove row duplicate data id '" + later->ToString() +
                                            "'</color>",
                                        "DataTable");
                std::erase_if(_rows, [&](const auto& r) { return r.get() == later; });
                it->second = row;
            }
        }
        _isInitialized = true;
    }

    std::vector<std::unique_ptr<TRow>> _rows;
    std::unordered_map<TData*, TRow*> _dictionary;
    Enumerator _enumerator{[this] { return int(_rows.size()); },
                           [this](int i) { return _rows[std::size_t(i)].get(); }};
    KeysView _keys{*this};
    bool _isInitialized = false;
};

} // namespace game

namespace game::detail {

// The saved list of a table of pooled rows: an object whose one key holds the rows in order.
template <class TRow>
std::optional<std::vector<std::unique_ptr<TRow>>> ReadRowList(const engine::Json& j, std::string_view key,
                                                              engine::ReadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    // Stays without a value when the key is absent, which lets the caller tell a missing list from
    // an empty one that should empty the table.
    std::optional<std::vector<std::unique_ptr<TRow>>> rows;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != key) {
            if (c.ignoreUnknownFields) continue;
            engine::ReadContext::Scope scope(c, "." + it.key());
            c.Fail("unknown field");
        }
        engine::ReadContext::Scope scope(c, "." + it.key());
        if (!it->is_array()) c.Fail("expected an array");
        rows.emplace();
        for (std::size_t i = 0; i < it->size(); ++i) {
            // Together with the field's scope this spells the place of the row, such as
            // "._rows[2]" for the third one.
            engine::ReadContext::Scope item(c, "[" + std::to_string(i) + "]");
            auto row = std::make_unique<TRow>();
            engine::Codec<TRow>::Read((*it)[i], *row, c);
            rows->push_back(std::move(row));
        }
    }
    return rows;
}

template <class TRow>
engine::Json WriteRowList(const std::vector<std::unique_ptr<TRow>>& rows, std::string_view key,
                          engine::WriteContext& c) {
    // Starting from an explicit array makes an empty table save as an empty list rather than as
    // null.
    engine::Json list = engine::Json::array();
    for (const auto& row : rows)
        list.push_back(engine::Codec<TRow>::Write(*row, c));
    engine::Json object = engine::Json::object();
    object[std::string(key)] = std::move(list);
    return object;
}

template <class TRow>
std::vector<std::unique_ptr<TRow>> CopyRowList(const std::vector<std::unique_ptr<TRow>>& rows,
                                               engine::CloneContext& c) {
    std::vector<std::unique_ptr<TRow>> copies;
    for (const auto& row : rows) {
        auto copy = std::make_unique<TRow>();
        engine::Codec<TRow>::Copy(*row, *copy, c);
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace game::detail

namespace engine {

// A keyed table is saved as {"_rows": [row, ...]}.
template <class TData, class TRow>
requires(!std::is_void_v<TRow>) struct Codec<game::DataTable<TData, TRow>> {
    using Table = game::DataTable<TData, TRow>;

    static void Read(const Json& j, Table& v, ReadContext& c) {
        // The rows are read in full before the table is cleared, and a missing field leaves the
        // table as it was. The flag is reset last because Clear sets it to true, and with it still
        // true the new rows would never enter the map.
        if (auto rows = game::detail::ReadRowList<TRow>(j, "_rows", c)) {
            v.Clear();
            v._rows = std::move(*rows);
            v._isInitialized = false;
        }
    }
    static Json Write(const Table& v, WriteContext& c) {
        // The rows are written as they stand, without building the lookup, so a table that was
        // loaded but not queried keeps its unresolved rows in the save.
        return game::detail::WriteRowList(v._rows, "_rows", c);
    }
    static void Copy(const Table& source, Table& destination, CloneContext& c) {
        destination.Clear();
        destination._rows = game::detail::CopyRowList(source._rows, c);
        destination._isInitialized = false;
    }
};

} // namespace engine
