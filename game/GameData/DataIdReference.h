#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/GameData/GameResources.h"
#include "game/GameData/IDataTableRow.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace game {

// A reference to a data asset that keeps only the asset's id, and resolves it through the data
// registry the first time the asset is asked for (caching the answer, none included).
template <class TData>
class DataIdReference : public IDataTableRow<TData> {
public:
    DataIdReference() = default;
    DataIdReference(TData* data) : _dataId(data ? data->Id() : std::string()), _data(data), _valueSet(true) {}
    DataIdReference(std::string id) : _dataId(std::move(id)) {}
    DataIdReference(const char* id) : _dataId(id ? id : "") {}

    static void DeclareFields(engine::FieldSet<DataIdReference>& fields) {
        fields.Add("_dataId", &DataIdReference::_dataId);
    }

    TData* Data() override {
        if (!_valueSet) {
            _valueSet = true;
            _data = GameResources::Instance()->template GetData<TData>(_dataId);
        }
        return _data.Get();
    }
    // Resolves a copy: a reference that never resolved itself asks the registry again each time.
    operator TData*() const {
        DataIdReference copy = *this;
        return copy.Data();
    }

    const std::string& Id() const { return _dataId; }
    bool IsIdValid() const { return !_dataId.empty() && GameResources::Instance()->ContainsData(_dataId); }
    const std::type_info& DataType() const { return typeid(TData); }
    const std::string& ToString() const { return _dataId; }

    friend bool operator==(const DataIdReference& a, const DataIdReference& b) {
        return a._dataId == b._dataId;
    }

private:
    std::string _dataId;
    engine::Ref<TData> _data;
    bool _valueSet = false;
};

} // namespace game

template <class TData>
struct std::hash<game::DataIdReference<TData>> {
    std::size_t operator()(const game::DataIdReference<TData>& reference) const noexcept {
        return reference.Id().empty() ? 0 : std::hash<std::string>()(reference.Id());
    }
};
