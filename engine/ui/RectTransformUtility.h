#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. Without a camera (screen-space overlay
// canvases), world x and y are screen pixels and a screen point looks along +z; with one, it is
// seen through that camera.
class RectTransformUtility {
public:
    // The ray of a screen point: from the camera, or from (x, y, -100) along +z without one.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

    // Where the screen point's ray meets the rectangle's plane; false when it runs parallel to it
    // or the plane lies behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (its origin at the pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the point lies in the rectangle shrunk by `padding` (left, bottom, right, top;
    // negative values grow it). Edges count as inside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera, const Vector4& padding = Vector4());
};

} // namespace engine
