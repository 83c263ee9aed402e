#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace arena {

// The demo's driver: copies a template at an interval, and quits the application once every
// copy it made has gone.
class Spawner final : public engine::Behaviour {
    ENGINE_OBJECT(Spawner, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Spawner>& fields);

    int Spawned() const { return _spawned; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> _template;
    float _interval = 0.5f;
    int _count = 3;
    int _spawned = 0;
    float _nextSpawnTime = 0;
    std::vector<engine::Ref<engine::SceneObject>> _live;
};

} // namespace arena
