/*
 * Keeps the clip and cull state that a graphic receives from outside. Cull measures the graphic in
 * root canvas space and remembers that rectangle, which HasMoved later compares with a fresh
 * measurement.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/core/Codec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace engine {

ENGINE_REGISTER_TYPE(MaskableGraphic)

void MaskableGraphic::DeclareFields(FieldSet<MaskableGraphic>& fields) {
    fields.Add("maskable", &MaskableGraphic::_maskable);
}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
    _clipRect = clipRect;
    _clipRectValid = validRect;
}

Rect MaskableGraphic::CanvasSpaceRect() const {
    std::array<Vector3, 4> corners;
    rectTransform()->GetWorldCorners(corners);
    Canvas* c = canvas();
    if (c) {
        // The root canvas gives nested canvases one common space; without a canvas the corners
        // stay in world space.
        Transform* root = c->RootCanvas()->transform();
        for (Vector3& corner : corners)
            corner = root->InverseTransformPoint(corner);
    }
    // Starts from a real corner, not zero, so the box does not stretch to the origin; a rotated
    // graphic gets its enclosing box.
    Vector2 min(corners[0].x, corners[0].y);
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, Vector2(corner.x, corner.y));
        max = Vector2::Max(max, Vector2(corner.x, corner.y));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void MaskableGraphic::Cull(const Rect& clipRect, bool validRect) {
    Rect own = CanvasSpaceRect();
    _culled = !validRect || !clipRect.Overlaps(own, true);
    _lastCullRect = own;
    _everCulled = true;
}

bool MaskableGraphic::HasMoved() const {
    // True until the first Cull, as there is no rectangle to compare with yet.
    return !_everCulled || !(CanvasSpaceRect() == _lastCullRect);
}

void MaskableGraphic::OnDisable() {
    _culled = false;
    _clipRectValid = false;
}

} // namespace engine
