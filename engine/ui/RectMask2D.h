#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Canvas;
class IClippable;
class MaskableGraphic;

// Clips the graphics below it to its rectangle (shrunk by `Padding`): pointers outside the
// rectangle do not reach them, and each clipping pass gives them the clip rectangle and culls
// those that lie wholly outside it.
//
// A graphic (or other clippable) belongs to its nearest active, enabled rect mask, on its own
// object or above it, unless a canvas that overrides sorting lies in between. A mask's clip
// rectangle is the intersection of its own and the enclosing masks' rectangles (its clippers),
// all in the root canvas's local space ("canvas space"); on a screen-space canvas it also ends at
// the canvas's edge. The engine runs the clipping pass of every enabled mask at the end of each
// frame (and in Canvas::ForceUpdateCanvases).
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_OBJECT(RectMask2D, UIBehaviour)
public:
    RectMask2D() = default;
    static void DeclareFields(FieldSet<RectMask2D>& fields);

    // Left, bottom, right, top.
    Vector4 Padding() const { return _padding; }
    void SetPadding(const Vector4& padding) { _padding = padding; }
    Vector2Int Softness() const { return _softness; }
    void SetSoftness(const Vector2Int& softness);

    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    // The rectangle (with the padding) in canvas space.
    Rect CanvasRect() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // The clipping pass and the softness update; derived masks may replace them.
    virtual void PerformClipping();
    virtual void UpdateClipSoftness();

    // What the mask clips now.
    std::vector<MaskableGraphic*> MaskableTargets() const;
    // Clippables that are not maskable graphics.
    std::vector<IClippable*> ClipTargets() const;
    // The masks whose rectangles the pass intersects; the base pass fills it with
    // GetRectMasksForClip, and disabling the mask empties it.
    std::vector<RectMask2D*>& Clippers() { return _clippers; }

    // The nearest mask that clips a clippable on `object`; none.
    static RectMask2D* GetRectMaskForClippable(const class SceneObject* object);
    // The active, enabled masks on the mask's object and above it, outermost first, leaving out
    // those above a canvas that overrides sorting (below them).
    static void GetRectMasksForClip(const RectMask2D* mask, std::vector<RectMask2D*>& out);
    // The intersection of the masks' canvas rectangles; invalid (and zero) when it is empty or
    // there are no masks.
    static Rect FindCullAndClipWorldRect(const std::vector<RectMask2D*>& masks, bool& validRect);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector4 _padding{};
    Vector2Int _softness{};
    std::vector<RectMask2D*> _clippers;
    Rect _lastClipRectCanvasSpace;
    bool _forceClip = false;
};

} // namespace engine
