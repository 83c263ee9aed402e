#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

// A pit: navigation mesh builds leave its ground part out, so that navigators path around it.
// When created, the ground part's box collider grows by half a unit of the pit's own scale on
// each horizontal side (size (1 + 0.5 / sx, 1, 1 + 0.5 / sz)).
class NavigationMeshPit : public engine::Behaviour {
    ENGINE_OBJECT(NavigationMeshPit, engine::Behaviour)
public:
    NavigationMeshPit() = default;
    static void DeclareFields(engine::FieldSet<NavigationMeshPit>& fields);

    engine::Transform* GroundTransform() const { return _groundTransform.Get(); }
    engine::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> _groundTransform;
    engine::Ref<engine::Transform> _obstacleTransform;
};

} // namespace orvane
