/*
 * Runs the clipping pass in stages: find the canvas, refresh the target lists, rebuild the
 * clippers if enabling asked for it, intersect their rectangles, then hand the result to the
 * targets. The last rectangle is remembered so that an unchanged one can take a cheaper path.
 * Softness is applied at the end of each completed pass.
 */
#include "orvane/UI/RectMask2DCulling.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(RectMask2DCulling)

void RectMask2DCulling::DeclareFields(engine::FieldSet<RectMask2DCulling>& fields) {
    fields.Add("m_useCulling", &RectMask2DCulling::m_useCulling)
        .Add("m_ForceClip", &RectMask2DCulling::m_ForceClip)
        .Add("m_UseSoftness", &RectMask2DCulling::m_UseSoftness);
}

void RectMask2DCulling::OnEnable() {
    RectMask2D::OnEnable();
    // The rebuild waits for the next PerformClipping that finds a canvas; the flag stays set until
    // then.
    m_ShouldRecalculateClipRects = true;
}

engine::Canvas* RectMask2DCulling::FindCanvas() {
    if (!m_Canvas) {
        std::vector<engine::Canvas*> canvases = sceneObject()->GetComponentsInParent<engine::Canvas>();
        // The search goes from the object upwards, so the last canvas is the outermost.
        if (!canvases.empty()) m_Canvas = canvases.back();
    }
    return m_Canvas.Get();
}

engine::Rect RectMask2DCulling::RootCanvasRect() {
    rectTransform()->GetWorldCorners(_corners);
    // Relies on FindCanvas having filled m_Canvas; without a canvas the corners stay in world
    // space.
    if (engine::Canvas* canvas = m_Canvas.Get()) {
        engine::Transform* root = canvas->RootCanvas()->transform();
        for (engine::Vector3& corner : _corners)
            corner = root->InverseTransformPoint(corner);
    }
    return engine::Rect(_corners[0].x, _corners[0].y, _corners[2].x - _corners[0].x,
                        _corners[2].y - _corners[0].y);
}

void RectMask2DCulling::ActualizeFields() {
    maskableTargets = MaskableTargets();
    clipTargets = ClipTargets();
    std::vector<engine::RectMask2D*>& clippers = Clippers();
    // Keeps this mask among its own clippers between rebuilds, without adding it twice.
    if (std::find(clippers.begin(), clippers.end(), this) == clippers.end()) clippers.push_back(this);
}

void RectMask2DCulling::RebuildClippers() {
    std::vector<engine::RectMask2D*>& clippers = Clippers();
    clippers.clear();
    std::vector<engine::RectMask2D*> masks = sceneObject()->GetComponentsInParent<engine::RectMask2D>();
    if (masks.empty()) return;
    std::vector<engine::Canvas*> canvases = sceneObject()->GetComponentsInParent<engine::Canvas>();
    // Parents come nearest first, so walking backwards puts the outermost mask first.
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
        engine::RectMask2D* mask = *it;
        if (!mask->IsActiveAndEnabled()) continue;
        // If a sorting canvas C sits between an outer mask M and this object, M is not below C and
        // is left out; a mask below C stays.
        bool separated = std::any_of(canvases.begin(), canvases.end(), [mask](engine::Canvas* c) {
            return c->OverrideSorting() && !mask->transform()->IsChildOf(c->transform());
        });
        if (!separated) clippers.push_back(mask);
    }
}

void RectMask2DCulling::PerformClipping() {
    engine::Canvas* canvas = FindCanvas();
    if (!canvas) return;
    ActualizeFields();
    if (m_ShouldRecalculateClipRects) {
        RebuildClippers();
        m_ShouldRecalculateClipRects = false;
    }
    bool validRect = false;
    engine::Rect clipRect = FindCullAndClipWorldRect(Clippers(), validRect);
    engine::RenderMode mode = canvas->RootCanvas()->renderMode();
    // A mask wholly outside the root canvas gets an empty, invalid rectangle, so its targets count
    // as clipped away. World space canvases have no screen area to compare with and skip this
    // test.
    if (mode != engine::RenderMode::WorldSpace && !clipRect.Overlaps(RootCanvasRect(), true)) {
        clipRect = engine::Rect();
        validRect = false;
    }
    if (!(clipRect == m_LastClipRectCanvasSpace)) {
        for (engine::IClippable* t : clipTargets)
            t->SetClipRect(clipRect, validRect);
        for (engine::MaskableGraphic* g : maskableTargets) {
            g->SetClipRect(clipRect, validRect);
            if (m_useCulling) g->Cull(clipRect, validRect);
        }
    } else if (m_ForceClip) {
        // The rectangle is unchanged here, so only graphics that have moved can need a new culling
        // result.
        for (engine::IClippable* t : clipTargets)
            t->SetClipRect(clipRect, validRect);
        for (engine::MaskableGraphic* g : maskableTargets) {
            g->SetClipRect(clipRect, validRect);
            if (m_useCulling && g->HasMoved()) g->Cull(clipRect, validRect);
        }
    } else if (m_useCulling) {
        // Without forced clipping the targets keep the rectangle they have, and culling is
        // repeated for every graphic, moved or not.
        for (engine::MaskableGraphic* g : maskableTargets)
            g->Cull(clipRect, validRect);
    }
    m_LastClipRectCanvasSpace = clipRect;
    UpdateClipSoftness();
}

void RectMask2DCulling::UpdateClipSoftness() {
    if (!m_UseSoftness || !FindCanvas()) return;
    // Softness is held in whole numbers, while the targets take floats.
    engine::Vector2 softness(float(Softness().x), float(Softness().y));
    for (engine::IClippable* t : clipTargets)
        t->SetClipSoftness(softness);
    for (engine::MaskableGraphic* g : maskableTargets)
        g->SetClipSoftness(softness);
}

} // namespace orvane
