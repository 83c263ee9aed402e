/*
 * Pairs every stored value of a light with a text name.
 */
#include "engine/render/Light.h"

namespace engine {

ENGINE_REGISTER_TYPE(Light)

void Light::DeclareFields(FieldSet<Light>& fields) {
    // These names are separate strings; renaming a member leaves them unchanged.
    fields.Add("type", &Light::_type)
        .Add("color", &Light::_color)
        .Add("intensity", &Light::_intensity)
        .Add("range", &Light::_range)
        .Add("spotAngle", &Light::_spotAngle)
        .Add("shadows", &Light::_shadows)
        .Add("cullingMask", &Light::_cullingMask);
}

} // namespace engine
