#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace arena {

// A demo object: moves at a constant velocity and destroys itself after its lifetime. Its
// marker is a child of its own template, so each copy reaches its own marker.
class Mover final : public engine::Behaviour {
    ENGINE_OBJECT(Mover, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Mover>& fields);

    engine::Transform* Marker() const { return _marker.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 _velocity = engine::Vector3::Zero();
    float _lifetime = 1.f;
    engine::Ref<engine::Transform> _marker;
    float _age = 0;
};

} // namespace arena
