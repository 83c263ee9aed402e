/*
 * Registers the image type, binds its fields to names and limits the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_TYPE(Image)

void Image::DeclareFields(FieldSet<Image>& fields) {
    fields.Add("sprite", &Image::_sprite)
        .Add("type", &Image::_type)
        .Add("fillMethod", &Image::_fillMethod)
        .Add("fillAmount", &Image::_fillAmount)
        .Add("fillClockwise", &Image::_fillClockwise)
        .Add("fillOrigin", &Image::_fillOrigin)
        .Add("preserveAspect", &Image::_preserveAspect);
}

void Image::SetFillAmount(float amount) {
    // Values outside the range are pulled to its nearest end: 1.5 becomes 1 and -0.2 becomes 0.
    _fillAmount = Mathf::Clamp01(amount);
}

} // namespace engine
