#pragma once

#include "engine/core/Codec.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace game {

// A saved ordered set of strings: kept as a plain list (`_list`), answered through a set built on
// first use, which drops the list's null entries with a warning.
class StringTable {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        explicit Iterator(std::vector<std::optional<std::string>>::const_iterator it) : _it(it) {}
        reference operator*() const { return **_it; }
        pointer operator->() const { return &**_it; }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++_it;
            return old;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        std::vector<std::optional<std::string>>::const_iterator _it;
    };

    StringTable() = default;
    static void DeclareFields(engine::FieldSet<StringTable>& fields);

    int Count();
    // ArgumentOutOfRangeException outside the list.
    const std::string& operator[](int index);
    bool Add(std::string value);
    void AddAt(std::string value, int index);
    bool Contains(std::string_view value);
    bool Remove(std::string_view value);
    void RemoveAt(int index);
    void Clear();

    // Walks the entries in order, after the set is built.
    Iterator begin();
    Iterator end();

private:
    void Initialize();

    std::vector<std::optional<std::string>> _list;
    std::unordered_set<std::string> _set;
    bool _isInitialized = false;
};

} // namespace game
