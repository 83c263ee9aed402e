/*
 * Builds one inactive original for each pair of model and prop template, and has the pool make
 * copies of it. Preload and Spawn both start at GetOrCreateOriginal, so they must be called on the
 * template and not on a spawned copy. OnSpawn and OnUnspawn keep the list of spawned props, which
 * UnspawnAll uses to return them. The originals and the list sit in an engine module shared by the
 * props.
 */
#include "game/Items/PoolableObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/Items/IPoolableObjectModel.h"
#include "orvane/Pooling/Pool.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace game {

ENGINE_REGISTER_TYPE(PoolableObject)

namespace {

struct PoolableObjects final : engine::EngineModule {
    explicit PoolableObjects(engine::Engine&) {}
    std::unordered_map<std::uint64_t, engine::Ref<PoolableObject>> originals;
    // Weak handles: a prop destroyed while spawned reads as gone.
    std::vector<engine::Ref<PoolableObject>> spawned;
};

PoolableObjects& State() {
    return engine::Engine::Current().Module<PoolableObjects>();
}

std::uint64_t OriginalKey(const IPoolableObjectModel& model, const PoolableObject& prop) {
    // The model number fills the upper 32 bits and the template's number is added below: model 5
    // and prop 7 give 5 * 2^32 + 7 = 21474836487. A negative prop number borrows one from the
    // upper half, yet pairs of 32-bit numbers still get distinct keys.
    return (model.ModelId() << 32) +
           static_cast<std::uint64_t>(static_cast<std::int64_t>(prop.GetInstanceID()));
}

void Forget(const PoolableObject* prop) {
    // Dead handles are swept out on the same pass, so the list does not grow with destroyed props.
    std::erase_if(State().spawned, [&](const auto& p) { return !p || p.Get() == prop; });
}

} // namespace

void PoolableObject::DeclareFields(engine::FieldSet<PoolableObject>& fields) {
    fields.Add("_modelParent", &PoolableObject::_modelParent).Add("_model", &PoolableObject::_model);
}

PoolableObject* PoolableObject::GetOrCreateOriginal(const IPoolableObjectModel& model) {
    auto& originals = State().originals;
    const std::uint64_t key = OriginalKey(model, *this);
    // An entry can outlive its original; a dead handle counts as missing, and a new original
    // replaces it under the same key.
    if (auto it = originals.find(key); it != originals.end() && it->second) return it->second.Get();
    orvane::Pool* pool = orvane::Pool::Instance();
    // The template is off while it is copied, so the copy is made from an inactive object; the
    // template is active afterwards.
    sceneObject()->SetActive(false);
    PoolableObject* original = engine::Object::Instantiate(this, pool->transform(), true);
    sceneObject()->SetActive(true);
    original->sceneObject()->SetActive(true);
    // The model goes under the original's own parent transform, so that copies of the original
    // include it. The original is active during this step and idle again after it.
    engine::Transform* instance = model.Instantiate(original->_modelParent.Get());
    original->sceneObject()->SetActive(false);
    original->_model = instance;
    // Stored last, so a failure while making the model leaves no half-built original to be found
    // later.
    originals[key] = original;
    return original;
}

void PoolableObject::Preload(const IPoolableObjectModel& model, int count) {
    orvane::Pool::Instance()->Preload(GetOrCreateOriginal(model), count, true);
}

PoolableObject* PoolableObject::Spawn(const IPoolableObjectModel& model, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent) {
    return orvane::Pool::Instance()->Spawn(GetOrCreateOriginal(model), position, rotation, parent, true);
}

std::vector<PoolableObject*> PoolableObject::SpawnedObjects() {
    std::vector<PoolableObject*> spawned;
    for (const auto& prop : State().spawned)
        if (prop) spawned.push_back(prop.Get());
    return spawned;
}

void PoolableObject::UnspawnAll() {
    // Walks a separate copy of the list, because OnUnspawn erases from the shared one, which would
    // break a loop running over it.
    for (PoolableObject* prop : SpawnedObjects())
        prop->Unspawn();
}

void PoolableObject::Clear() {
    // This only drops the handles: nothing is destroyed or returned to the pool. Call UnspawnAll
    // first if the props should go back, since afterwards it finds none.
    State().originals.clear();
    State().spawned.clear();
}

void PoolableObject::Awake() {
    // Emptied first so that a second run does not list renderers twice. Only renderers under the
    // model parent at this moment are collected; a model attached later is not included.
    _renderers.clear();
    if (!_modelParent) return;
    for (engine::Renderer* renderer : _modelParent->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetReceiveShadows(false);
        _renderers.emplace_back(renderer);
    }
}

void PoolableObject::OnSpawn() {
    PoolableBehaviour::OnSpawn();
    auto& spawned = State().spawned;
    // Keeps one entry per prop, even if it is spawned again without having been removed.
    if (std::none_of(spawned.begin(), spawned.end(), [&](const auto& p) { return p.Get() == this; }))
        spawned.emplace_back(this);
}

void PoolableObject::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    Forget(this);
}

void PoolableObject::OnDestroy() {
    // Covers a prop destroyed while still spawned, which would otherwise stay listed until the
    // next sweep.
    Forget(this);
    PoolableBehaviour::OnDestroy();
}

} // namespace game
