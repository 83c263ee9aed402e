/*
 * Pairs an unowned asset pointer with a plain count, and keeps vectors of such pairs through
 * linear searches that compare pointers. Adding goes through one lookup that either raises an
 * entry's count or appends a new entry, while removal lowers a count and drops the entry once
 * nothing is left. Nothing here merges entries that are already duplicated in a list.
 */
#pragma once

#include "game/GameData/IDataCount.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace game {

// An asset and a count, as a value.
template <class TData>
class DataCount final : public IDataCount<TData> {
public:
    DataCount() = default;
    DataCount(int count, TData* data) : _count(count), _data(data) {}

    TData* Data() override { return _data; }
    int Count() const override { return _count; }
    void SetCount(int count) { _count = count; }
    // Usable on a const entry, unlike Data(), which is why the helpers below compare assets
    // through it.
    std::pair<TData*, int> Deconstruct() const { return {_data, _count}; }

private:
    int _count = 0;
    TData* _data = nullptr;
};

// Lists of asset counts; each helper works on the first entry that holds the asset.
class DataCountUtils {
public:
    DataCountUtils() = delete;

    template <class TData>
    static void AddTo(std::vector<DataCount<TData>>& list, TData* data, int count) {
        if (auto* entry = Find(list, data))
            entry->SetCount(entry->Count() + count);
        else
            list.emplace_back(count, data);
    }
    template <class TData>
    static void AddTo(std::vector<DataCount<TData>>& list, const DataCount<TData>& dataCount) {
        auto [data, count] = dataCount.Deconstruct();
        AddTo(list, data, count);
    }
    template <class TData>
    static void AddTo(std::vector<DataCount<TData>>& list, std::span<const DataCount<TData>> source) {
        // Entries go in one by one, so two source entries of the same asset end up in one entry of
        // the list.
        for (const auto& entry : source)
            AddTo(list, entry);
    }
    // With entries A:2 and A:3 the result for A is 2, not 5. Deduction does not turn a vector into
    // a span, so pass a span or name TData explicitly.
    template <class TData>
    static int GetCountFrom(std::span<const DataCount<TData>> list, TData* data) {
        for (const auto& entry : list)
            if (entry.Deconstruct().first == data) return entry.Count();
        return 0;
    }
    template <class TData>
    static void RemoveFrom(std::vector<DataCount<TData>>& list, TData* data, int count) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& e) { return e.Deconstruct().first == data; });
        if (it == list.end()) return;
        it->SetCount(it->Count() - count);
        // Taking 7 from a count of 5 gives -2, so the entry is erased, and no shortfall is
        // reported.
        if (it->Count() <= 0) list.erase(it);
    }
    // The count of the asset's first entry; the list is left as it is.
    template <class TData>
    static int RemoveAllFrom(std::span<const DataCount<TData>> list, TData* data) {
        return GetCountFrom(list, data);
    }

private:
    template <class TData>
    static DataCount<TData>* Find(std::vector<DataCount<TData>>& list, TData* data) {
        for (auto& entry : list)
            if (entry.Deconstruct().first == data) return &entry;
        return nullptr;
    }
};

} // namespace game
