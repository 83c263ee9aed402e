/*
 * Works out one clip rectangle per mask and hands it to the graphics and clippables that belong to
 * the mask. A pass gathers the enclosing masks, intersects their canvas-space rectangles, then
 * finds its targets by asking which mask is nearest to each candidate below it. The last rectangle
 * and a force flag persist between passes, so an unchanged rectangle costs just the culling of
 * graphics that moved. Enabling sets the flag and joins the registry; disabling leaves it and
 * lifts the clipping from the graphics below.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIRegistry.h"

#include <algorithm>
#include <array>

namespace engine {

ENGINE_REGISTER_TYPE(RectMask2D)

void RectMask2D::DeclareFields(FieldSet<RectMask2D>& fields) {
    fields.Add("padding", &RectMask2D::_padding).Add("softness", &RectMask2D::_softness);
}

namespace {

// The visitor yields false at a canvas that overrides sorting, and the negation turns that into
// true; an object without a canvas gives false.
bool HasOverrideSortingCanvas(const SceneObject* object) {
    return !object->ForEachComponent<Canvas>([](Canvas* c) { return !c->OverrideSorting(); });
}

RectMask2D* ActiveMaskOn(const SceneObject* object) {
    RectMask2D* found = nullptr;
    object->ForEachComponent<RectMask2D>([&](RectMask2D* m) {
        if (m->IsActiveAndEnabled()) found = m;
        return !found;
    });
    return found;
}

} // namespace

void RectMask2D::SetSoftness(const Vector2Int& softness) {
    // Negative components become zero, so (-3, 5) is stored as (0, 5).
    _softness = Vector2Int(std::max(0, softness.x), std::max(0, softness.y));
}

Canvas* RectMask2D::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

// Without a canvas above it, the result stays in world space.
Rect RectMask2D::CanvasRect() const {
    std::array<Vector3, 4> corners;
    rectTransform()->GetWorldCorners(corners);
    if (Canvas* c = canvas()) {
        const Matrix4x4 toRoot = c->RootCanvas()->transform()->WorldToLocalMatrix();
        for (Vector3& corner : corners)
            corner = toRoot.MultiplyPoint3x4(corner);
    }
    // Two opposite corners give the extent, and min and max put them in order when a negative
    // scale swaps them. With corners (0, 0) and (100, 50) and a padding of (10, 5, 10, 5), the
    // result spans x 10 to 90 and y 5 to 45.
    Vector2 min(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y));
    Vector2 max(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
    return Rect::MinMaxRect(min.x + _padding.x, min.y + _padding.y, max.x - _padding.z, max.y - _padding.w);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // A mask that is off must not block pointers, so it accepts every point.
    if (!IsActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera,
                                                              _padding);
}

RectMask2D* RectMask2D::GetRectMaskForClippable(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->ParentObject()) {
        // The mask is tested before the canvas on the same object: a mask beside an overriding
        // canvas still clips what is below, while masks higher up do not. GetRectMasksForClip
        // keeps the same order, and the two must agree.
        if (RectMask2D* m = ActiveMaskOn(o)) return m;
        if (HasOverrideSortingCanvas(o)) return nullptr;
    }
    return nullptr;
}

void RectMask2D::GetRectMasksForClip(const RectMask2D* mask, std::vector<RectMask2D*>& out) {
    out.clear();
    for (const SceneObject* o = mask->sceneObject(); o; o = o->ParentObject()) {
        if (RectMask2D* m = ActiveMaskOn(o)) out.push_back(m);
        if (HasOverrideSortingCanvas(o)) break;
    }
    // The walk goes upwards, so the list is turned round to put the outermost mask first.
    std::reverse(out.begin(), out.end());
}

Rect RectMask2D::FindCullAndClipWorldRect(const std::vector<RectMask2D*>& masks, bool& validRect) {
    validRect = false;
    if (masks.empty()) return Rect();
    Rect current = masks.front()->CanvasRect();
    for (std::size_t i = 1; i < masks.size(); ++i) {
        Rect r = masks[i]->CanvasRect();
        // Spans of 0 to 100 and 60 to 200 leave 60 to 100. Disjoint ones, such as 0 to 50 and 80
        // to 120, give a maximum below the minimum, which the size test at the end catches.
        current = Rect::MinMaxRect(std::max(current.XMin(), r.XMin()), std::max(current.YMin(), r.YMin()),
                                   std::min(current.XMax(), r.XMax()), std::min(current.YMax(), r.YMax()));
    }
    // A screen-space canvas is the screen: nothing past its edge shows.
    if (Canvas* c = masks.front()->canvas()) {
        Canvas* root = c->RootCanvas();
        if (root->renderMode() != RenderMode::WorldSpace) {
            // The root's own rectangle is already in its local space, the space CanvasRect uses,
            // so it needs no conversion.
            Rect screen = root->rectTransform()->rect();
            current = Rect::MinMaxRect(
                std::max(current.XMin(), screen.XMin()), std::max(current.YMin(), screen.YMin()),
                std::min(current.XMax(), screen.XMax()), std::min(current.YMax(), screen.YMax()));
        }
    }
    // Rectangles that merely touch have zero width or height and count as empty too.
    if (current.width <= 0.0f || current.height <= 0.0f) return Rect();
    validRect = true;
    return current;
}

// Both lists are taken at every clipping pass: they visit the subtree in place rather than
// listing every candidate first.
std::vector<MaskableGraphic*> RectMask2D::MaskableTargets() const {
    std::vector<MaskableGraphic*> targets;
    sceneObject()->VisitSubtree(false, [&](const SceneObject* o) {
        return o->ForEachComponent<MaskableGraphic>([&](MaskableGraphic* g) {
            // A graphic under a nested active mask has that one as its nearest, so the ownership
            // test leaves it out here.
            if (g->Maskable() && GetRectMaskForClippable(g->sceneObject()) == this) targets.push_back(g);
            return true;
        });
    });
    return targets;
}

std::vector<IClippable*> RectMask2D::ClipTargets() const {
    std::vector<IClippable*> targets;
    sceneObject()->VisitSubtree(false, [&](const SceneObject* o) {
        return o->ForEachComponent<Component>([&](Component* component) {
            // Maskable graphics are clippables as well; skipping them keeps them from being listed
            // by both this method and MaskableTargets.
            if (ObjectCast<MaskableGraphic>(component)) return true;
            IClippable* c = ObjectCast<IClippable>(component);
            // Ownership is judged from the clippable's own rectangle object, so one without a
            // rectangle cannot be a target.
            if (c && c->ClipRectTransform() &&
                GetRectMaskForClippable(c->ClipRectTransform()->sceneObject()) == this)
                targets.push_back(c);
            return true;
        });
    });
    return targets;
}

void RectMask2D::PerformClipping() {
    Canvas* c = canvas();
    if (!c) return;
    // Rebuilt at each pass, so re-parenting is picked up.
    GetRectMasksForClip(this, _clippers);
    bool validRect = false;
    Rect clipRect = FindCullAndClipWorldRect(_clippers, validRect);
    if (c->RootCanvas()->renderMode() != RenderMode::WorldSpace && !clipRect.Overlaps(CanvasRect(), true)) {
        clipRect = Rect();
        validRect = false;
    }
    std::vector<IClippable*> clipTargets = ClipTargets();
    std::vector<MaskableGraphic*> maskables = MaskableTargets();
    // A changed rectangle goes to every target, and each graphic is culled again whether it moved
    // or not.
    if (!(clipRect == _lastClipRectCanvasSpace)) {
        for (IClippable* t : clipTargets)
            t->SetClipRect(clipRect, validRect);
        for (MaskableGraphic* g : maskables) {
            g->SetClipRect(clipRect, validRect);
            g->Cull(clipRect, validRect);
        }
    } else if (_forceClip) {
        for (IClippable* t : clipTargets)
            t->SetClipRect(clipRect, validRect);
        for (MaskableGraphic* g : maskables) {
            g->SetClipRect(clipRect, validRect);
            if (g->HasMoved()) g->Cull(clipRect, validRect);
        }
    } else {
        for (MaskableGraphic* g : maskables)
            if (g->HasMoved()) g->Cull(clipRect, validRect);
    }
    _lastClipRectCanvasSpace = clipRect;
    _forceClip = false;
    // Softness goes out on every pass, so a value set through SetSoftness needs no change flag.
    UpdateClipSoftness();
}

void RectMask2D::UpdateClipSoftness() {
    if (!canvas()) return;
    Vector2 softness(float(_softness.x), float(_softness.y));
    for (IClippable* t : ClipTargets())
        t->SetClipSoftness(softness);
    for (MaskableGraphic* g : MaskableTargets())
        g->SetClipSoftness(softness);
}

void RectMask2D::OnEnable() {
    _forceClip = true;
    UIRegistry::Get().Add(this);
}

void RectMask2D::OnDisable() {
    _clippers.clear();
    _lastClipRectCanvasSpace = Rect();
    // Find can return null, and then there is no registry to leave.
    if (UIRegistry* registry = UIRegistry::Find()) registry->Remove(this);
    // What it clipped is whole again until another mask takes it.
    for (MaskableGraphic* g : GetComponentsInChildren<MaskableGraphic>(true)) {
        g->SetClipRect(Rect(), false);
        g->SetCulled(false);
    }
}

} // namespace engine
