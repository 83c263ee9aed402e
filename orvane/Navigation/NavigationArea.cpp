/*
 * Fixes a box around the object's position at creation and draws random points from it.
 */
#include "orvane/Navigation/NavigationArea.h"

#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationArea)

void NavigationArea::DeclareFields(engine::FieldSet<NavigationArea>& fields) {
    fields.Add("_boundsSize", &NavigationArea::_boundsSize);
}

void NavigationArea::Awake() {
    // Centred where the object stands now: moving it later leaves the box behind, and a later
    // change of _boundsSize has no effect either.
    _bounds = engine::Bounds(transform()->Position(), _boundsSize);
}

engine::Vector3 NavigationArea::GetRandomPositionInArea() const {
    const engine::Vector3 min = _bounds.Min();
    const engine::Vector3 max = _bounds.Max();
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

} // namespace orvane
