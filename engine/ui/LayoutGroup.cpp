/*
 * Registers the layout group base and binds its padding and child alignment to content keys.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutGroup)

void LayoutGroup::DeclareFields(FieldSet<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding).Add("childAlignment", &LayoutGroup::_childAlignment);
}

} // namespace engine
