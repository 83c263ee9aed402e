#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Finds the graphics of its canvas under a pointer: those whose nearest canvas is the one on
// this object (a nested canvas needs a raycaster of its own), that are drawn, are raycast
// targets, are not culled, and whose Graphic::Raycast lets the point through. Later elements in
// the hierarchy lie over earlier ones.
class GraphicRaycaster final : public BaseRaycaster {
    ENGINE_OBJECT(GraphicRaycaster, BaseRaycaster)
public:
    GraphicRaycaster() = default;
    static void DeclareFields(FieldSet<GraphicRaycaster>& fields);

    // Skips graphics turned away from the viewer.
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* EventCamera() const override;
    int SortOrderPriority() const override;

    Canvas* canvas() const;

private:
    bool _ignoreReversedGraphics = true;
};

} // namespace engine
