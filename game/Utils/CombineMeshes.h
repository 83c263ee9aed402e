#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace game {

// Statically batches the listed objects under its own object on its first frame, or its whole
// hierarchy when the list is empty.
class CombineMeshes : public engine::Behaviour {
    ENGINE_OBJECT(CombineMeshes, engine::Behaviour)
public:
    CombineMeshes() = default;
    static void DeclareFields(engine::FieldSet<CombineMeshes>& fields);

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _objects;
};

} // namespace game
