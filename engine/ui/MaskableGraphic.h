#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IClippable.h"

namespace engine {

// A graphic that rect masks above it clip and may cull.
class MaskableGraphic : public Graphic, public IClippable {
    ENGINE_OBJECT(MaskableGraphic, Graphic)
public:
    static void DeclareFields(FieldSet<MaskableGraphic>& fields);

    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value) { _maskable = value; }

    RectTransform* ClipRectTransform() const override { return rectTransform(); }
    void SetClipRect(const Rect& clipRect, bool validRect) override;
    // Culled when the rectangle is not valid or the graphic's rectangle (in the root canvas's
    // space) does not overlap it.
    void Cull(const Rect& clipRect, bool validRect) override;
    void SetClipSoftness(const Vector2& softness) override { _clipSoftness = softness; }

    Rect ClipRect() const { return _clipRect; }
    bool ClipRectValid() const { return _clipRectValid; }
    Vector2 ClipSoftness() const { return _clipSoftness; }
    bool IsCulled() const override { return _culled; }
    void SetCulled(bool culled) { _culled = culled; }
    // The graphic's rectangle in the root canvas's local space changed since it was last culled.
    bool HasMoved() const;

    // The rectangle in the local space of the root canvas.
    Rect CanvasSpaceRect() const;

protected:
    MaskableGraphic() = default;
    void OnDisable() override;

private:
    bool _maskable = true;
    Rect _clipRect;
    bool _clipRectValid = false;
    Vector2 _clipSoftness;
    bool _culled = false;
    bool _everCulled = false;
    Rect _lastCullRect;
};

} // namespace engine
