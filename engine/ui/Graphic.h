#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;

// Something drawn in its rectangle on a canvas: a colour and whether pointers hit it.
//
// The renderer colour is what colour transitions (a selectable's tint, a toggle's checkmark
// fade) multiply the colour by; transitions apply at once, there being no frames to fade over.
// A graphic is drawn while it is active and enabled and every canvas above it is enabled.
class Graphic : public UIBehaviour {
    ENGINE_OBJECT(Graphic, UIBehaviour)
public:
    static void DeclareFields(FieldSet<Graphic>& fields);

    Color color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    // The material it is drawn with; none for the default.
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* material) { _material = material; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Grows (negative values) or shrinks the area pointers hit: left, bottom, right, top.
    Vector4 RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(const Vector4& padding) { _raycastPadding = padding; }

    Color RendererColor() const { return _rendererColor; }
    void SetRendererColor(const Color& value) { _rendererColor = value; }
    // Only the alpha of the renderer colour.
    void SetRendererAlpha(float alpha) { _rendererColor.a = alpha; }

    // The nearest canvas on this object or above it, whatever its state; none outside a canvas.
    Canvas* canvas() const;
    bool IsDrawn() const;
    // colour alpha × renderer alpha × the canvas groups' alpha.
    float DrawnAlpha() const;

    // Whether a pointer at this screen point hits the graphic: inside its rectangle (with the
    // padding) and let through by every raycast filter on its object and above it, up to a
    // canvas that overrides sorting. Seen through `eventCamera`; none for overlay canvases.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    // Whether a rect mask culled it (it lies wholly outside its clip rectangle).
    virtual bool IsCulled() const { return false; }

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    Ref<Material> _material;
    bool _raycastTarget = true;
    Vector4 _raycastPadding{};
    Color _rendererColor = Color::White();
};

} // namespace engine
