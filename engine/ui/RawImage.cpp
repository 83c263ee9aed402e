/*
 * Registers the image type and names the two members that content can set.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Codec.h"

namespace engine {

ENGINE_REGISTER_TYPE(RawImage)

void RawImage::DeclareFields(FieldSet<RawImage>& fields) {
    fields.Add("texture", &RawImage::_texture).Add("uvRect", &RawImage::_uvRect);
}

} // namespace engine
