/*
 * Registers the grid layout and binds its settings to field names. The names lead to the private
 * members themselves, not to the setters.
 */
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(GridLayoutGroup)

void GridLayoutGroup::DeclareFields(FieldSet<GridLayoutGroup>& fields) {
    fields.Add("cellSize", &GridLayoutGroup::_cellSize)
        .Add("spacing", &GridLayoutGroup::_spacing)
        .Add("startCorner", &GridLayoutGroup::_startCorner)
        .Add("startAxis", &GridLayoutGroup::_startAxis)
        .Add("constraint", &GridLayoutGroup::_constraint)
        .Add("constraintCount", &GridLayoutGroup::_constraintCount);
}

} // namespace engine
