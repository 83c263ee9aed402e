/*
 * Registers the fitter and lists its two fit modes as fields; no measuring or sizing happens here.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Codec.h"

namespace engine {

ENGINE_REGISTER_TYPE(ContentSizeFitter)

void ContentSizeFitter::DeclareFields(FieldSet<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::_horizontalFit)
        .Add("verticalFit", &ContentSizeFitter::_verticalFit);
}

} // namespace engine
