#pragma once

#include <unordered_set>

namespace orvane {

// An occupancy flag shared by several claimants, each known by an id: occupied while any id
// holds it.
class Register {
public:
    bool IsOccupied() const { return !_ids.empty(); }
    explicit operator bool() const { return IsOccupied(); }

    // True when the id was not present.
    bool Add(int id) { return _ids.insert(id).second; }
    // True when the id was present.
    bool Remove(int id) { return _ids.erase(id) > 0; }
    // Adds or removes the id; true when that changed IsOccupied.
    bool Set(bool value, int id) {
        const bool before = IsOccupied();
        if (value)
            Add(id);
        else
            Remove(id);
        return before != IsOccupied();
    }

private:
    std::unordered_set<int> _ids;
};

} // namespace orvane
