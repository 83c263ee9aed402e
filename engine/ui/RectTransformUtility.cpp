/*
 * Turns screen points into world or local points on a rectangle's plane and tests them for
 * containment. Each step builds on the one before: a point becomes a ray, the ray meets the plane,
 * the hit goes into local space, and the padded rectangle is compared there. A failure at the
 * plane passes up as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::Forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera) {
        Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return Vector2(screen.x, screen.y);
    }
    return Vector2(worldPoint.x, worldPoint.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Ray ray = ScreenPointToRay(camera, screenPoint);
    Vector3 normal = rect.Rotation() * Vector3::Back();
    // The normal's sign does not matter, as it appears in both the dividend and the divisor.
    float denominator = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would mean dividing by almost zero.
    if (Mathf::Abs(denominator) < 1e-6f) return false;
    // For an unrotated rectangle at z 0 and a ray starting at z -100, this is -100 / -1 = 100.
    float distance = Vector3::Dot(rect.Position() - ray.origin, normal) / denominator;
    // Without a camera the ray is a line through the screen: any depth counts.
    if (camera && distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    // For a rectangle spanning x -50 to 50, a left padding of 10 makes -40 the first x inside.
    // Padding larger than the rectangle leaves no point inside.
    return local.x >= r.XMin() + padding.x && local.y >= r.YMin() + padding.y &&
           local.x <= r.XMax() - padding.z && local.y <= r.YMax() - padding.w;
}

} // namespace engine
