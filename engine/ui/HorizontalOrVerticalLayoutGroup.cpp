/*
 * Registers the common base of the row and column layouts and binds its settings to field names.
 * HorizontalLayoutGroup has no DeclareFields of its own, so the name lookup in that class finds
 * this one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalOrVerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldSet<HorizontalOrVerticalLayoutGroup>& fields) {
    fields.Add("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
        .Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
        .Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
        .Add("reverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverseArrangement);
}

} // namespace engine
