/*
 * Keeps an ordered list beside a set: the list gives order and indexing, the set answers Contains
 * and turns down strings already present. Methods that read or edit entries call Initialize first,
 * and edits touch both containers.
 */
#include "game/Utils/StringTable.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <algorithm>

namespace game {

void StringTable::DeclareFields(engine::FieldSet<StringTable>& fields) {
    fields.Add("_list", &StringTable::_list);
}

void StringTable::Initialize() {
    if (_isInitialized) return;
    // Walks backwards so that an erase shifts only entries already visited, and each warning names
    // the index the null had in the loaded list.
    for (std::size_t i = _list.size(); i-- > 0;) {
        if (_list[i]) {
            _set.insert(*_list[i]);
        } else {
            engine::Debug::LogWarning("Removed null string at index " + std::to_string(i) +
                                      " from StringTable.");
            _list.erase(_list.begin() + std::ptrdiff_t(i));
        }
    }
    _isInitialized = true;
}

int StringTable::Count() {
    Initialize();
    return int(_list.size());
}

const std::string& StringTable::operator[](int index) {
    Initialize();
    if (index < 0 || std::size_t(index) >= _list.size()) throw engine::ArgumentOutOfRangeException("index");
    return *_list[std::size_t(index)];
}

bool StringTable::Add(std::string value) {
    Initialize();
    // The set takes a copy, which leaves the value intact to be moved into the list.
    if (!_set.insert(value).second) return false;
    _list.emplace_back(std::move(value));
    return true;
}

void StringTable::AddAt(std::string value, int index) {
    Initialize();
    // An index equal to the size is allowed and appends. The range is checked before the duplicate
    // test, so a bad index throws even for a known string.
    if (index < 0 || std::size_t(index) > _list.size()) throw engine::ArgumentOutOfRangeException("index");
    if (!_set.insert(value).second) return;
    _list.emplace(_list.begin() + index, std::move(value));
}

bool StringTable::Contains(std::string_view value) {
    Initialize();
    return _set.contains(std::string(value));
}

bool StringTable::Remove(std::string_view value) {
    Initialize();
    _set.erase(std::string(value));
    auto it = std::find_if(_list.begin(), _list.end(), [&](const auto& entry) { return *entry == value; });
    if (it == _list.end()) return false;
    _list.erase(it);
    return true;
}

void StringTable::RemoveAt(int index) {
    Initialize();
    if (index < 0 || std::size_t(index) >= _list.size()) throw engine::ArgumentOutOfRangeException("index");
    // Must come before the list erase, which destroys the string used as the key.
    _set.erase(*_list[std::size_t(index)]);
    _list.erase(_list.begin() + index);
}

void StringTable::Clear() {
    _list.clear();
    _set.clear();
    // An empty table has nothing left to build.
    _isInitialized = true;
}

StringTable::Iterator StringTable::begin() {
    Initialize();
    return Iterator(_list.cbegin());
}

StringTable::Iterator StringTable::end() {
    Initialize();
    return Iterator(_list.cend());
}

} // namespace game
