/*
 * Chooses between two static batching calls at start, depending on whether objects were listed.
 */
#include "game/Utils/CombineMeshes.h"

#include "engine/render/StaticBatchingUtility.h"

namespace game {

ENGINE_REGISTER_TYPE(CombineMeshes)

void CombineMeshes::DeclareFields(engine::FieldSet<CombineMeshes>& fields) {
    fields.Add("_objects", &CombineMeshes::_objects);
}

void CombineMeshes::Start() {
    if (_objects.empty()) {
        engine::StaticBatchingUtility::Combine(sceneObject());
        return;
    }
    // The batching call takes plain pointers, so the refs are unwrapped in list order into a
    // temporary list.
    std::vector<engine::SceneObject*> objects;
    for (const auto& object : _objects)
        objects.push_back(object.Get());
    engine::StaticBatchingUtility::Combine(objects, sceneObject());
}

} // namespace game
