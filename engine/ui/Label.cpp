/*
 * Registers the label type and binds its text, font and gradient settings to the keys that content
 * uses for them.
 */
#include "engine/ui/Label.h"

namespace engine {

ENGINE_REGISTER_TYPE(Label)

void Label::DeclareFields(FieldSet<Label>& fields) {
    fields.Add("text", &Label::_text)
        .Add("fontSharedMaterial", &Label::_fontSharedMaterial)
        .Add("fontSize", &Label::_fontSize)
        .Add("richText", &Label::_richText)
        .Add("enableVertexGradient", &Label::_enableVertexGradient)
        .Add("colorGradient", &Label::_colorGradient);
}

} // namespace engine
