/*
 * Backs interface components: attaching one adds a RectTransform to its object only when the
 * transform is not already one.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(UIBehaviour)

RectTransform* UIBehaviour::rectTransform() const {
    return ObjectCast<RectTransform>(transform());
}

void UIBehaviour::OnAttached() {
    Behaviour::OnAttached();
    if (!rectTransform()) sceneObject()->AddComponent<RectTransform>();
}

} // namespace engine
