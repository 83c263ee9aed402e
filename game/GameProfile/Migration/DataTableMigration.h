/*
 * Gives migration steps a bare holder for a table's saved entries: the codec fills one public
 * vector through DeclareFields, and a step then reads that vector directly. The second template
 * argument picks the layout, void for a list of id references and a row type for keyed rows. The
 * table operations throw, so an instance cannot stand in for a live table.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/IDataTable.h"

#include <vector>

namespace game {

// The saved layouts of the data tables, for migration steps that read an old profile: the set's
// `_list` and the keyed table's `_rows`. None of their table operations is implemented.
template <class TData, class TRow = void>
class DataTableMigration;

// Chosen when TRow is left out, as in DataTableMigration<UnitData>.
template <class TData>
class DataTableMigration<TData, void> : public IDataTable<TData> {
public:
    static void DeclareFields(engine::FieldSet<DataTableMigration>& fields) {
        // This text is the key in the saved profile, so it must stay as old saves wrote it even if
        // the member is renamed.
        fields.Add("_list", &DataTableMigration::_list);
    }
    int Count() override { throw engine::NotImplementedException(); }
    TData* At(int) override { throw engine::NotImplementedException(); }
    bool Contains(TData*) override { throw engine::NotImplementedException(); }
    DataEnumerator<TData*>& GetEnumerator() override { throw engine::NotImplementedException(); }

    std::vector<DataIdReference<TData>> _list;
};

// Chosen for a row type other than void; TRow must be a type the codec can read, since whole rows
// are loaded.
template <class TData, class TRow>
class DataTableMigration : public IDataTable<TData, TRow> {
public:
    static void DeclareFields(engine::FieldSet<DataTableMigration>& fields) {
        fields.Add("_rows", &DataTableMigration::_rows);
    }
    int Count() override { throw engine::NotImplementedException(); }
    TRow* At(int) override { throw engine::NotImplementedException(); }
    IDataTable<TData>& Keys() override { throw engine::NotImplementedException(); }
    TRow* Row(TData*) override { throw engine::NotImplementedException(); }
    bool ContainsData(TData*) override { throw engine::NotImplementedException(); }
    bool TryGetRow(TData*, TRow*&) override { throw engine::NotImplementedException(); }
    DataEnumerator<TRow*>& GetEnumerator() override { throw engine::NotImplementedException(); }

    std::vector<TRow> _rows;
};

} // namespace game
