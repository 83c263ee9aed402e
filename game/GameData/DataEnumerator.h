#pragma once

#include "engine/core/Exceptions.h"

#include <functional>

namespace game {

// The one enumerator a data table owns and hands out. It refuses to start while it is already
// walking, and refuses to go on once its table was cleared; finishing the walk does not end
// it: Dispose (or Reset) does.
template <class TItem>
class DataEnumerator {
public:
    virtual ~DataEnumerator() = default;

    virtual TItem Current() const = 0;
    bool MoveNext() {
        if (TableChanged) throw engine::InvalidOperationException("DataTable changed during enumeration.");
        if (_index + 1 >= Size()) return false;
        ++_index;
        return true;
    }
    void Reset() { _index = -1; }
    void Dispose() { _index = -1; }
    bool IsRunning() const { return _index != -1; }
    int Index() const { return _index; }

    bool TableChanged = false;

protected:
    virtual int Size() const = 0;
    int _index = -1;
};

// What a table's GetEnumerator does before it hands its enumerator out.
template <class TItem>
DataEnumerator<TItem>& StartEnumeration(DataEnumerator<TItem>& enumerator) {
    if (enumerator.IsRunning()) throw engine::InvalidOperationException("Enumerator is already running.");
    enumerator.TableChanged = false;
    return enumerator;
}

// Walks an enumerator to its end and disposes it, also when `visit` throws: a foreach.
template <class TItem, class Visit>
void Enumerate(DataEnumerator<TItem>& enumerator, Visit&& visit) {
    struct Disposer {
        DataEnumerator<TItem>& e;
        ~Disposer() { e.Dispose(); }
    } disposer{enumerator};
    while (enumerator.MoveNext())
        visit(enumerator.Current());
}

// An enumerator over a row list given by its size and its item at an index.
template <class TItem>
class FunctionEnumerator final : public DataEnumerator<TItem> {
public:
    FunctionEnumerator(std::function<int()> size, std::function<TItem(int)> at)
        : _size(std::move(size)), _at(std::move(at)) {}
    TItem Current() const override {
        if (this->_index < 0 || this->_index >= _size())
            throw engine::InvalidOperationException(
                "Enumeration has either not started or has already finished.");
        return _at(this->_index);
    }

protected:
    int Size() const override { return _size(); }

private:
    std::function<int()> _size;
    std::function<TItem(int)> _at;
};

} // namespace game
