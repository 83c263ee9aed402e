#pragma once

#include "engine/core/Codec.h"

#include <string>

namespace engine {

// What the asset store loads by: the content path of an object template or a scene ("Scenes/Main"),
// without extension. Content writes it as that text (or null); the path must name a content file.
struct AssetReference {
    std::string path;

    bool RuntimeKeyIsValid() const { return !path.empty(); }
};

template <>
struct Codec<AssetReference> : CopyByValue<AssetReference> {
    static void Read(const Json& j, AssetReference& v, ReadContext& c);
    static Json Write(const AssetReference& v, WriteContext&) {
        return v.path.empty() ? Json(nullptr) : Json(v.path);
    }
};

} // namespace engine
