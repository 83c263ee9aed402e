#pragma once

namespace game {

// A row of a keyed data table: the asset it belongs to.
template <class TData>
class IDataTableRow {
public:
    virtual ~IDataTableRow() = default;
    virtual TData* Data() = 0;
};

} // namespace game
