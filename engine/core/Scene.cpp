#include "engine/core/Scene.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

void Scene::DropLeavingRoots() const {
    if (_leaving.size() <= 8) {
        for (const SceneObject* root : _leaving)
            if (auto it = std::find(_rootList.begin(), _rootList.end(), root); it != _rootList.end())
                _rootList.erase(it);
        _leaving.clear();
        return;
    }
    // An open-addressing set of the leaving roots, at most half full: one allocation, and each
    // root of the list is looked up once.
    const std::size_t size = std::bit_ceil(_leaving.size() * 2);
    std::vector<const SceneObject*> table(size, nullptr);
    auto slot = [&](const SceneObject* object) {
        std::size_t i = std::size_t((reinterpret_cast<std::uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull);
        for (i &= size - 1; table[i] && table[i] != object; i = (i + 1) & (size - 1)) {
        }
        return i;
    };
    for (const SceneObject* root : _leaving)
        table[slot(root)] = root;
    std::erase_if(_rootList, [&](const SceneObject* root) { return table[slot(root)] == root; });
    _leaving.clear();
}

} // namespace engine
