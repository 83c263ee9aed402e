/*
 * Exposes a pit's two parts as fields and widens the ground part's box at creation.
 */
#include "orvane/Navigation/NavigationMeshPit.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationMeshPit)

void NavigationMeshPit::DeclareFields(engine::FieldSet<NavigationMeshPit>& fields) {
    fields.Add("_groundTransform", &NavigationMeshPit::_groundTransform)
        .Add("_obstacleTransform", &NavigationMeshPit::_obstacleTransform);
}

void NavigationMeshPit::Awake() {
    engine::Transform* ground = _groundTransform.Get();
    if (!ground) return;
    auto* box = ground->GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Vector3 scale = transform()->LocalScale();
    // Dividing by the scale cancels it out: at scale 4 the size is 1.125, and 1.125 * 4 = 4.5,
    // half a unit wider in all.
    box->SetSize({1.0f + 0.5f / scale.x, 1.0f, 1.0f + 0.5f / scale.z});
}

} // namespace orvane
