#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ObjectTemplate;
class TypeInfo;

// Loads content by path under the content folder, without extension ("Prefabs/Bullet" is
// "Prefabs/Bullet.json"). A template path gives its root scene object, or a component of the
// requested type on it; "TextAsset" gives any file's text. Loaded objects are cached.
class Resources {
public:
    using Accepts = std::function<bool(Object*)>;

    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, AcceptsType<T>(), TypeOf<T>()));
    }
    // None, with an error logged, when the path is malformed, escapes the content folder, or
    // names nothing of the requested kind; ContentException when the file is malformed.
    // `requested` (when known) tells a request for a file's text from one for what it holds.
    static Object* Load(std::string_view path, const Accepts& accepts, const TypeInfo* requested = nullptr);

    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, AcceptsType<T>(), TypeOf<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const Accepts& accepts,
                                                      const TypeInfo* requested = nullptr);

    // As Load, but raising ContentException instead of logging (references inside content).
    static Object* LoadOrThrow(std::string_view path, const Accepts& accepts,
                               const TypeInfo* requested = nullptr);

    // What a loaded asset gives for a request: the asset itself, or for a template its root or
    // a component of the requested kind on the root.
    static Object* Pick(Object* asset, const Accepts& accepts);

    // The file a resource path names, or empty when the path is malformed or escapes the
    // content folder (`error` then says why).
    static std::filesystem::path ResolveFile(std::string_view path, std::string* error = nullptr);
    static bool Exists(std::string_view path);

private:
    template <class T>
    static Accepts AcceptsType() {
        return [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    }
    template <class T>
    static const TypeInfo* TypeOf() {
        if constexpr (requires { T::StaticType(); })
            return &T::StaticType();
        else
            return nullptr;
    }
};

} // namespace engine
