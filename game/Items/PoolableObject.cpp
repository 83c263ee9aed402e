#include "game/Items/PoolableObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(PoolableObject)

namespace {

struct SpawnedProps final : engine::EngineModule {
    explicit SpawnedProps(engine::Engine&) {}
    std::vector<engine::Ref<PoolableObject>> props;
};

std::vector<engine::Ref<PoolableObject>>& Props() {
    return engine::Engine::Current().Module<SpawnedProps>().props;
}

} // namespace

std::vector<PoolableObject*> PoolableObject::SpawnedObjects() {
    std::vector<PoolableObject*> spawned;
    for (const auto& prop : Props())
        if (prop) spawned.push_back(prop.Get());
    return spawned;
}

void PoolableObject::UnspawnAll() {
    for (PoolableObject* prop : SpawnedObjects())
        prop->Unspawn();
}

void PoolableObject::OnSpawn() {
    PoolableBehaviour::OnSpawn();
    auto& props = Props();
    if (std::none_of(props.begin(), props.end(), [&](const auto& p) { return p.Get() == this; }))
        props.emplace_back(this);
}

void PoolableObject::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    std::erase_if(Props(), [&](const auto& p) { return !p || p.Get() == this; });
}

} // namespace game
