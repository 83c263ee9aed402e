/*
 * Keeps the list of participating colliders, answers ray and shape queries by walking it, and
 * turns overlaps into enter, stay and exit calls. In a fixed step the bodies move first;
 * UpdateTriggers then collects touching pairs, merges them with the stored contacts and queues
 * messages, which Deliver hands to NotifyObject. Handlers run only after the contact list has been
 * replaced, so they may add or remove colliders while messages are going out. Instance ids give
 * pairs a stable identity and order, and simulation epochs mark queued messages that have gone
 * stale.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCast.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

namespace {

// Puts the smaller id in the upper half, so a pair has one key whichever way round it is given:
// ids 7 and 3 both ways give (3 << 32) | 7. The unsigned 32-bit casts keep a negative id from
// spilling into the other half.
std::uint64_t PairKey(const Collider* a, const Collider* b) {
    auto ida = static_cast<std::uint32_t>(a->GetInstanceID());
    auto idb = static_cast<std::uint32_t>(b->GetInstanceID());
    if (ida > idb) std::swap(ida, idb);
    return (std::uint64_t(ida) << 32) | idb;
}

// A pair counts when at least one side is a trigger and at least one has a moving body. Two
// colliders of the same body are left out, as are two without any.
bool Touches(const Collider* a, const Object* bodyA, const Collider* b, const Object* bodyB) {
    return (a->IsTrigger() || b->IsTrigger()) && (bodyA || bodyB) && bodyA != bodyB;
}

} // namespace

// Bodies move before the trigger pass so that contacts are judged at the new positions. The flag
// holds back both steps. The callback captures `this`, which is why the destructor has to remove
// the system.
PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    _system = _engine.AddSystem(FramePhase::FixedUpdate, FixedStepOrder, [this] {
        if (!autoSimulation) return;
        MoveBodies(Time::FixedDeltaTime());
        UpdateTriggers();
    });
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    _bodies.emplace_back(body);
}

void PhysicsWorld::MoveBodies(float deltaTime) {
    std::erase_if(_bodies, [](const Ref<Rigidbody>& body) { return !body; });
    // Indexing with the size read each time stays valid if a body is added during the loop, where
    // an iterator could dangle.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (Rigidbody* body = _bodies[i].Get(); body && body->sceneObject()->ActiveInHierarchy())
            body->Integrate(deltaTime);
}

PhysicsWorld::~PhysicsWorld() {
    _engine.RemoveSystem(_system);
}

// A collider listed twice would appear twice in Overlap and RaycastAll results.
void PhysicsWorld::Add(Collider* collider) {
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
        _colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    std::erase(_colliders, collider);
    // Contacts with a dead reference go as well. With the pair forgotten, the next pass that finds
    // it sees a new contact and sends an enter.
    std::erase_if(_contacts, [collider](const Contact& c) {
        return c.a.Get() == collider || c.b.Get() == collider || !c.a || !c.b;
    });
}

bool PhysicsWorld::SeesTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return queriesHitTriggers;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                           QueryTriggerInteraction triggers) const {
    const bool withTriggers = SeesTriggers(triggers);
    bool found = false;
    // Shrinks with each accepted hit, so later colliders are asked only about the remaining
    // stretch. `hit` is written on acceptance alone and stays untouched when nothing is found.
    float nearest = maxDistance;
    RaycastHit candidate;
    for (Collider* collider : _colliders) {
        if (!layerMask.Contains(collider->sceneObject()->Layer())) continue;
        if (collider->IsTrigger() && !withTriggers) continue;
        if (!collider->Raycast(ray, candidate, nearest)) continue;
        // The first hit may lie exactly at maxDistance; after that, a tie keeps the collider that
        // joined earlier.
        if (found && candidate.distance >= nearest) continue;
        nearest = candidate.distance;
        hit = candidate;
        found = true;
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) const {
    const bool withTriggers = SeesTriggers(triggers);
    std::vector<RaycastHit> hits;
    RaycastHit candidate;
    for (Collider* collider : _colliders) {
        if (!layerMask.Contains(collider->sceneObject()->Layer())) continue;
        if (collider->IsTrigger() && !withTriggers) continue;
        if (collider->Raycast(ray, candidate, maxDistance)) hits.push_back(candidate);
    }
    // Stable, so hits at equal distance keep the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::Sees(const Collider* collider, const ShapeFilter& filter) const {
    const SceneObject* object = collider->sceneObject();
    if (!filter.layerMask.Contains(object->Layer())) return false;
    // A character's move passes through triggers whatever the filter's trigger setting says.
    if (collider->IsTrigger() && (filter.characterMove || !SeesTriggers(filter.triggers))) return false;
    if (filter.characterMove && !collider->BlocksCharacters()) return false;
    if (filter.self && (object == filter.self || object->transform()->IsChildOf(filter.self->transform())))
        return false;
    return true;
}

bool PhysicsWorld::ShapeCast(const CollisionShape& shape, const Vector3& direction, float maxDistance,
                             RaycastHit& hit, const ShapeFilter& filter) const {
    // Written as a negation so that a NaN distance is rejected too.
    if (!(maxDistance >= 0.0f) || direction.SqrMagnitude() <= 0.0f) return false;
    Bounds swept = shape.AxisAlignedBounds();
    const Bounds start = swept;
    // The box spans the start and end of the move and culls colliders cheaply. The cap matters for
    // an infinite distance: a zero direction component times infinity would be NaN and spoil the
    // bounds.
    swept.Encapsulate(Bounds(start.center + direction * std::min(maxDistance, 1e6f), start.Size()));
    bool found = false;
    float nearest = maxDistance;
    ShapeCast::Contact contact;
    for (Collider* collider : _colliders) {
        if (!Sees(collider, filter)) continue;
        const CollisionShape other = collider->WorldShape();
        if (!swept.Intersects(other.AxisAlignedBounds())) continue;
        if (!ShapeCast::Sweep(shape, direction, nearest, other, contact)) continue;
        if (found && contact.distance >= nearest) continue;
        nearest = contact.distance;
        // Reset first so that no field of an earlier, farther hit lingers.
        hit = RaycastHit();
        hit.point = contact.point;
        hit.normal = contact.normal;
        hit.distance = contact.distance;
        hit.SetCollider(collider);
        found = true;
    }
    return found;
}

void PhysicsWorld::Overlap(const CollisionShape& shape, const ShapeFilter& filter,
                           std::vector<Collider*>& results) const {
    results.clear();
    const Bounds bounds = shape.AxisAlignedBounds();
    for (Collider* collider : _colliders) {
        if (!Sees(collider, filter)) continue;
        const CollisionShape other = collider->WorldShape();
        if (bounds.Intersects(other.AxisAlignedBounds()) && CollisionShape::Overlap(shape, other))
            results.push_back(collider);
    }
}

void PhysicsWorld::UpdateTriggers() {
    // A nested call would clear the message list that the outer pass is still walking.
    if (_updating) return;
    // Shapes and bounds once per collider, then a sweep along x over the bounds.
    _entries.clear();
    for (Collider* collider : _colliders) {
        CollisionShape shape = collider->WorldShape();
        // Raw pointers are enough here, as the entries are read only before the first handler
        // runs.
        _entries.push_back(Entry{collider, collider->MovingBody(), shape, shape.AxisAlignedBounds()});
    }
    _order.resize(_entries.size());
    for (std::size_t i = 0; i < _order.size(); ++i)
        _order[i] = i;
    std::sort(_order.begin(), _order.end(), [this](std::size_t a, std::size_t b) {
        return _entries[a].bounds.Min().x < _entries[b].bounds.Min().x;
    });

    _found.clear();
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const Entry& first = _entries[_order[i]];
        const float reach = first.bounds.Max().x;
        for (std::size_t j = i + 1; j < _order.size(); ++j) {
            const Entry& second = _entries[_order[j]];
            // The order is by lowest x, so the rest start even further along. If the first spans 0
            // to 2, one starting at 1 is tested and one at 2.5 ends the loop.
            if (second.bounds.Min().x > reach) break;
            if (!Touches(first.collider, first.body, second.collider, second.body)) continue;
            if (!first.bounds.Intersects(second.bounds)) continue;
            if (!CollisionShape::Overlap(first.shape, second.shape)) continue;
            Collider* a = first.collider;
            Collider* b = second.collider;
            // The order along x changes as things move; ordering by id fixes which side is
            // notified first.
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            _found.push_back(Contact{PairKey(a, b), a, b});
        }
    }
    std::sort(_found.begin(), _found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

    // Compare with the previous pass; both lists are sorted by key.
    _pending.clear();
    _stays.clear();
    _exits.clear();
    auto make = [](Message message, const Contact& c) {
        // Records both epochs as they are now; Deliver compares them again just before calling.
        return Pending{message, c.a, c.b, c.a->_simulationEpoch, c.b->_simulationEpoch};
    };
    std::size_t oldIndex = 0;
    std::size_t newIndex = 0;
    // Merges the two sorted lists. With old keys 3 and 5 and new keys 5 and 8, 3 becomes an exit,
    // 5 a stay and 8 an enter.
    while (oldIndex < _contacts.size() || newIndex < _found.size()) {
        if (newIndex == _found.size() ||
            (oldIndex < _contacts.size() && _contacts[oldIndex].key < _found[newIndex].key)) {
            const Contact& gone = _contacts[oldIndex++];
            if (gone.a && gone.b) _exits.push_back(make(Message::Exit, gone));
        } else if (oldIndex == _contacts.size() || _found[newIndex].key < _contacts[oldIndex].key) {
            _pending.push_back(make(Message::Enter, _found[newIndex++]));
        } else {
            _stays.push_back(make(Message::Stay, _found[newIndex++]));
            ++oldIndex;
        }
    }
    // Done before any handler runs, so a Remove from inside a handler edits the new contacts and
    // its effect is not overwritten afterwards.
    _contacts.swap(_found);
    _pending.insert(_pending.end(), _stays.begin(), _stays.end());
    _pending.insert(_pending.end(), _exits.begin(), _exits.end());
    _stays.clear();
    _exits.clear();

    // Exceptions thrown by handlers are caught in NotifyObject, so one of them cannot leave this
    // flag set and block later passes.
    _updating = true;
    for (const Pending& p : _pending)
        Deliver(p);
    _updating = false;
    _pending.clear();
}

void PhysicsWorld::Deliver(const Pending& pending) {
    // A handler may disable, move or destroy either collider; a collider that left the
    // simulation since the pass began gets no further calls for this pass.
    auto current = [&] {
        Collider* a = pending.a.Get();
        Collider* b = pending.b.Get();
        return a && b && a->_simulationEpoch == pending.epochA && b->_simulationEpoch == pending.epochB;
    };
    auto notify = [&](Collider* receiver, Collider* other) {
        if (!current()) return;
        SceneObject* object = receiver->sceneObject();
        NotifyObject(object, other, pending.message);
        // Asked again because the first round of handlers may have destroyed the receiver, which
        // is used next. A collider on a child object thus reaches its own object first, then the
        // object holding the body.
        if (!current()) return;
        if (Rigidbody* body = receiver->AttachedRigidbody(); body && body->sceneObject() != object)
            NotifyObject(body->sceneObject(), other, pending.message);
    };
    notify(pending.a.Get(), pending.b.Get());
    notify(pending.b.Get(), pending.a.Get());
}

void PhysicsWorld::NotifyObject(SceneObject* object, Collider* other, Message message) {
    if (!IsAlive(object) || !object->ActiveInHierarchy()) return;
    _handlers.clear();
    object->GetComponents(_handlers);
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        ITriggerHandler* handler = _handlers[i];
        auto* component = dynamic_cast<Component*>(handler);
        // Tested before each handler, since an earlier one in the list may have destroyed this
        // component or the other collider, or deactivated the object.
        if (!IsAlive(component) || !object->ActiveInHierarchy() || !IsAlive(other)) continue;
        // The try block wraps a single call, so a handler that throws is logged and the ones after
        // it still run.
        try {
            switch (message) {
            case Message::Enter:
                handler->OnTriggerEnter(other);
                break;
            case Message::Stay:
                handler->OnTriggerStay(other);
                break;
            case Message::Exit:
                handler->OnTriggerExit(other);
                break;
            }
        } catch (const std::exception& e) {
            Debug::LogException(e, component);
        } catch (...) {
            Debug::LogException(std::current_exception(), component);
        }
    }
}

} // namespace engine
