#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace orvane {

// A box around its object, of an editor-set size, in which random points are drawn.
class NavigationArea : public engine::Behaviour {
    ENGINE_OBJECT(NavigationArea, engine::Behaviour)
public:
    NavigationArea() = default;
    static void DeclareFields(engine::FieldSet<NavigationArea>& fields);

    // Uniform in the box: x, then y, then z drawn from the engine's generator.
    engine::Vector3 GetRandomPositionInArea() const;
    const engine::Bounds& AreaBounds() const { return _bounds; }

protected:
    void Awake() override;

private:
    engine::Vector3 _boundsSize = engine::Vector3::One();
    engine::Bounds _bounds;
};

} // namespace orvane
