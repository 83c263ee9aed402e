#pragma once

// Reading content files: scenes, object templates and data assets. Not for use outside
// engine/core; the rest of the engine reaches content through SceneManager and Resources.
//
// A content file is JSON with one top-level key:
//   {"scene":    {"objects": [object, ...]}}
//   {"template": object}
//   {"asset":    {"type": "TypeName", "name": "...", "fields": {...}}}
// An object is
//   {"name": "...", "id": "...", "active": true, "layer": 0 | "LayerName", "tag": "...", "static": false,
//    "instance": "@Prefabs/Other",           (copy a template, then apply what follows)
//    "overrides": [{"path": "Child/Grandchild", "components": [...]}],
//                                             (an instance's: fields of components inside the copy)
//    "transform": {"type": "Transform", "id": "...", "fields": {...}},
//    "components": [{"type": "TypeName", "id": "...", "enabled": true, "fields": {...}}],
//    "children": [object, ...]}
// A reference field holds "#id" (an object or component of the same file; an object's id
// stands for its component of the field's type), "@path" (a resource) or null.

#include "engine/core/Reflection.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class SceneObject;

class ContentLoader {
public:
    enum class Kind { Scene, Template, Asset, Plain };

    // Raises ContentException naming the file, with line and column, on a syntax error.
    static Json ParseFile(const std::filesystem::path& file, const std::string& displayName);
    // How errors name a content file: the content folder as the host was given it, then the
    // file's path inside it.
    static std::string DisplayName(const std::filesystem::path& file);
    static Kind KindOf(const Json& root);

    // The root objects of a scene file, built outside every scene: nothing has run yet.
    static std::vector<SceneObject*> BuildScene(const Json& root, const std::string& displayName);

    // A template or data asset. `publish` receives the new object before its fields are read,
    // so references back to it from the files it names resolve.
    static Object* BuildAsset(const Json& root, const std::string& displayName,
                              const std::string& resourcePath, const std::function<void(Object*)>& publish);
};

} // namespace engine
