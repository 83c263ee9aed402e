/*
 * Works out from the object and its ancestors whether a graphic is drawn, how opaque it is and
 * whether a pointer hits it. These methods cache nothing, so a change in the hierarchy needs no
 * update here. Raycast looks at neither the drawn state nor the raycast target flag;
 * GraphicRaycaster tests those before calling it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Graphic)

void Graphic::DeclareFields(FieldSet<Graphic>& fields) {
    fields.Add("color", &Graphic::_color)
        .Add("material", &Graphic::_material)
        .Add("raycastTarget", &Graphic::_raycastTarget)
        .Add("raycastPadding", &Graphic::_raycastPadding);
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    Canvas* c = canvas();
    return c && c->IsRendered();
}

float Graphic::DrawnAlpha() const {
    return _color.a * _rendererColor.a * CanvasGroup::EffectiveAlpha(sceneObject());
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera,
                                                            _raycastPadding))
        return false;
    bool ignoreParentGroups = false;
    // Climbs from the graphic's own object towards the root. A group that ignores its parents is
    // still asked itself, but groups met after it are skipped, while filters of other kinds higher
    // up still count.
    for (const SceneObject* o = sceneObject(); o; o = o->ParentObject()) {
        bool stopAbove = false;
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->IsDestroyed()) continue;
            // The flag ends the climb only after this object, so filters beside the canvas are
            // asked whatever the component order.
            if (auto* canvas = ObjectCast<Canvas>(c); canvas && canvas->OverrideSorting()) stopAbove = true;
            auto* filter = ObjectCast<const ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* b = ObjectCast<const Behaviour>(c); b && !b->IsActiveAndEnabled()) continue;
            if (auto* group = ObjectCast<const CanvasGroup>(c)) {
                if (ignoreParentGroups) continue;
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stopAbove) break;
    }
    return true;
}

} // namespace engine
