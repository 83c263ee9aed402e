/*
 * Registers the marker component and declares its one field to the engine.
 */
#include "orvane/UI/UIUtilsItem.h"

#include "engine/core/Codec.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIUtilsItem)

void UIUtilsItem::DeclareFields(engine::FieldSet<UIUtilsItem>& fields) {
    fields.Add("Objects", &UIUtilsItem::Objects);
}

} // namespace orvane
