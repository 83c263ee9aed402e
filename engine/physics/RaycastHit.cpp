/*
 * Reaches the transform through the collider reference, so no second reference can go stale.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

void RaycastHit::SetCollider(Collider* collider) {
    _collider = collider;
}

} // namespace engine
