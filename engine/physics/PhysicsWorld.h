#pragma once

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class ITriggerHandler;
class Rigidbody;
class SceneObject;

// The engine module behind Physics: the colliders taking part (active and enabled), their
// trigger contacts, and the trigger pass that runs in every fixed step, after the fixed-update
// hooks and before other fixed-step systems.
//
// A trigger pass finds every pair of touching colliders (see Collider), compares it with the
// pairs of the previous pass and then calls the handlers of the objects involved (each
// collider's object, and its rigid body's object when that is another): every enter first,
// then every stay, then every exit, each group in the order of the colliders' instance ids. Entering before
// leaving keeps a count of volumes balanced when something passes from one volume into an overlapping one.
class PhysicsWorld final : public EngineModule {
public:
    static constexpr int FixedStepOrder = -100;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current() { return Engine::Current().Module<PhysicsWorld>(); }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Off: the fixed step leaves the trigger pass to Physics::Simulate.
    bool autoSimulation = true;

    // Which colliders a shape query sees: on the mask's layers, triggers as asked, none on
    // `self` or below it, and for a character's move only those that block characters.
    struct ShapeFilter {
        LayerMask layerMask = LayerMask::Everything();
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
        const SceneObject* self = nullptr;
        bool characterMove = false;
    };
    // The nearest collider that `shape` meets when moved along the unit `direction` by up to
    // maxDistance; one it already touches or overlaps is met at distance 0 when the move goes into it.
    bool ShapeCast(const CollisionShape& shape, const Vector3& direction, float maxDistance, RaycastHit& hit,
                   const ShapeFilter& filter) const;
    // Replaces `results` with the colliders that `shape` overlaps.
    void Overlap(const CollisionShape& shape, const ShapeFilter& filter,
                 std::vector<Collider*>& results) const;

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                 QueryTriggerInteraction triggers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                       QueryTriggerInteraction triggers) const;

    // The trigger pass; the fixed step runs it. A call from inside a trigger handler does nothing.
    void UpdateTriggers();
    // Moves the dynamic bodies of active objects by one fixed step; the fixed step runs it before
    // the trigger pass.
    void MoveBodies(float deltaTime);

    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t ContactCount() const { return _contacts.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    enum class Message { Enter, Stay, Exit };
    struct Contact {
        std::uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    struct Pending {
        Message message;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint32_t epochA;
        std::uint32_t epochB;
    };
    struct Entry {
        Collider* collider;
        const Object* body;
        CollisionShape shape;
        Bounds bounds;
    };

    void Add(Collider* collider);
    void AddBody(Rigidbody* body);
    // Drops the collider and its contacts, without exit calls.
    void Remove(Collider* collider);
    bool SeesTriggers(QueryTriggerInteraction triggers) const;
    bool Sees(const Collider* collider, const ShapeFilter& filter) const;
    void Deliver(const Pending& pending);
    void NotifyObject(SceneObject* object, Collider* other, Message message);

    Engine& _engine;
    Engine::SystemId _system;
    std::vector<Collider*> _colliders;
    // Every body made; destroyed ones are dropped as they are met.
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Contact> _contacts; // sorted by key
    // Scratch of the trigger pass, kept to avoid allocating every step.
    std::vector<Entry> _entries;
    std::vector<std::size_t> _order;
    std::vector<Contact> _found;
    std::vector<Pending> _pending;
    std::vector<Pending> _stays;
    std::vector<Pending> _exits;
    std::vector<ITriggerHandler*> _handlers;
    bool _updating = false;
};

} // namespace engine
