/*
 * Enters colliders into the physics world on enable and takes them out on disable, and answers a
 * ray query against a single collider by testing its current world shape and filling a hit record
 * from the result.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_TYPE(Collider)

void Collider::DeclareFields(FieldSet<Collider>& fields) {
    fields.Add("isTrigger", &Collider::_isTrigger);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return sceneObject()->GetComponentInParent<Rigidbody>(true);
}

const Object* Collider::MovingBody() const {
    return AttachedRigidbody();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
    // A miss returns before this, so the caller's hit keeps its old contents.
    hit = RaycastHit();
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.SetCollider(const_cast<Collider*>(this));
    return true;
}

void Collider::OnEnable() {
    Engine::Current().Module<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    ++_simulationEpoch;
    // FindModule may return null, and then there is nothing to leave.
    if (auto* world = Engine::Current().FindModule<PhysicsWorld>()) world->Remove(this);
}

} // namespace engine
