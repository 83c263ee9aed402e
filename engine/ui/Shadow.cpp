/*
 * Registers the shadow component type and declares its colour, distance and alpha flag as named
 * fields.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/Codec.h"

namespace engine {

ENGINE_REGISTER_TYPE(Shadow)

void Shadow::DeclareFields(FieldSet<Shadow>& fields) {
    fields.Add("effectColor", &Shadow::_effectColor)
        .Add("effectDistance", &Shadow::_effectDistance)
        .Add("useGraphicAlpha", &Shadow::_useGraphicAlpha);
}

} // namespace engine
