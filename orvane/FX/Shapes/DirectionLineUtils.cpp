/*
 * Keeps a shape's direction line in step with its flag, working on the caller's own reference.
 * When the line is wanted, Update tries that reference first, then a child with the right name,
 * and copies the outline only when both fail.
 */
#include "orvane/FX/Shapes/DirectionLineUtils.h"

#include "engine/core/SceneObject.h"
#include "orvane/FX/Shapes/Shape.h"

namespace orvane {

engine::LineRenderer* DirectionLineUtils::FindDirectionLine(engine::Transform* shape) {
    engine::Transform* child = shape->Find(Shape::DirectionLine);
    return child ? child->sceneObject()->GetComponent<engine::LineRenderer>() : nullptr;
}

void DirectionLineUtils::Update(engine::Component& shape, bool drawDirection,
                                engine::Ref<engine::LineRenderer>& line, const engine::Vector3& from,
                                const engine::Vector3& to) {
    if (!drawDirection) {
        if (engine::LineRenderer* existing = line.Get())
            engine::Object::DestroyImmediate(existing->sceneObject());
        line = nullptr;
        return;
    }
    if (!line) {
        line = FindDirectionLine(shape.transform());
        if (!line) {
            engine::Transform* outline = shape.transform()->Find("Outline");
            // Without an outline to copy, the reference stays empty and no line is shown.
            if (!outline) return;
            engine::SceneObject* copy =
                engine::Object::Instantiate(outline->sceneObject(), shape.transform());
            // This is the name FindDirectionLine searches for, so a later search finds this copy
            // instead of making another.
            copy->SetName(Shape::DirectionLine);
            line = copy->GetComponent<engine::LineRenderer>();
            if (line) line->SetPositionCount(2);
        }
    }
    if (engine::LineRenderer* existing = line.Get()) {
        // Points 0 and 1 are written next, so both must exist, also on a line that was found and
        // not made here.
        if (existing->positionCount() < 2) existing->SetPositionCount(2);
        existing->SetPosition(0, from);
        existing->SetPosition(1, to);
    }
}

} // namespace orvane
