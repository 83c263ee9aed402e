#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace orvane {

// The direction line of cones and rectangles: a child line named "DirectionLine", made when
// needed as a copy of the shape's child "Outline" with two points.
class DirectionLineUtils {
public:
    static engine::LineRenderer* FindDirectionLine(engine::Transform* shape);
    // Off: destroys the line at once and forgets it. On: finds or makes it, then sets its points.
    static void Update(engine::Component& shape, bool drawDirection, engine::Ref<engine::LineRenderer>& line,
                       const engine::Vector3& from, const engine::Vector3& to);
};

} // namespace orvane
