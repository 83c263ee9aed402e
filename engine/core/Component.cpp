/*
 * Forwards a component's name, tag and transform calls to its scene object, so _sceneObject must
 * be set before any of them is called.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Component)

Transform* Component::transform() const {
    return _sceneObject->transform();
}

const std::string& Component::Name() const {
    return _sceneObject->Name();
}

void Component::SetName(std::string name) {
    _sceneObject->SetName(std::move(name));
}

bool Component::CompareTag(const std::string& tag) const {
    return _sceneObject->CompareTag(tag);
}

} // namespace engine
