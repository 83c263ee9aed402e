/*
 * Registers the layout element type and binds its switch, sizes and priority to content keys.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Codec.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement)

void LayoutElement::DeclareFields(FieldSet<LayoutElement>& fields) {
    // Content finds a field by its key, so renaming a key orphans stored values, while the C++
    // member can be renamed freely.
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Add("minWidth", &LayoutElement::_minWidth)
        .Add("minHeight", &LayoutElement::_minHeight)
        .Add("preferredWidth", &LayoutElement::_preferredWidth)
        .Add("preferredHeight", &LayoutElement::_preferredHeight)
        .Add("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::_flexibleHeight)
        .Add("layoutPriority", &LayoutElement::_layoutPriority);
}

} // namespace engine
