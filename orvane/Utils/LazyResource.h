#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// The path of a resource, loaded on request (every request: the engine's loader caches).
template <class TObject>
class LazyResource {
public:
    static void DeclareFields(engine::FieldSet<LazyResource>& f) {
        f.Add("_objectPath", &LazyResource::_objectPath);
    }

    // None when the path is not set or names nothing of the type.
    TObject* Get() const {
        return _objectPath.empty() ? nullptr : engine::Resources::Load<TObject>(_objectPath);
    }
    operator TObject*() const { return Get(); }
    std::shared_ptr<engine::ResourceRequest> GetAsync() const {
        return engine::Resources::LoadAsync<TObject>(_objectPath);
    }

    // The file-name part of the path.
    std::string ObjectName() const {
        std::size_t slash = _objectPath.find_last_of("/\\");
        return slash == std::string::npos ? _objectPath : _objectPath.substr(slash + 1);
    }

private:
    std::string _objectPath;
};

} // namespace orvane
