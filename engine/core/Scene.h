#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded (or once loaded) scene: its name and its root objects in order. Scene records are
// kept until the engine goes, so a pointer to an unloaded scene stays valid and reads as not
// loaded.
class Scene {
public:
    Scene(int handle, std::string name, std::string path)
        : _handle(handle), _name(std::move(name)), _path(std::move(path)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Handle() const { return _handle; }
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }

    std::size_t RootCount() const { return Roots().size(); }
    const std::vector<SceneObject*>& GetRootObjects() const { return Roots(); }

private:
    friend class SceneManager;
    friend struct CoreAccess;
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;
    friend class ContentLoader;

    int _handle;
    std::string _name;
    std::string _path;
    bool _loaded = false;

    // A root leaves in constant time: it is noted, and the list drops every noted root at its
    // next use, in one pass, so tearing down many roots is linear. The notes are only compared,
    // never followed: the objects may be gone by then.
    std::vector<SceneObject*>& Roots() const {
        if (!_leaving.empty()) DropLeavingRoots();
        return _rootList;
    }
    void RemoveRoot(const SceneObject* root) { _leaving.push_back(root); }
    void DropLeavingRoots() const;

    mutable std::vector<SceneObject*> _rootList;
    mutable std::vector<const SceneObject*> _leaving;
};

} // namespace engine
