#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component that can stop pointers from hitting the elements on its object and below it
// (canvas groups that block nothing, rect masks outside their rectangle).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
