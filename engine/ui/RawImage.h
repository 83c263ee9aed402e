#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// A texture drawn in its rectangle; `UvRect` is the part of the texture shown, in texture
// coordinates (0 to 1).
class RawImage final : public MaskableGraphic {
    ENGINE_OBJECT(RawImage, MaskableGraphic)
public:
    RawImage() = default;
    static void DeclareFields(FieldSet<RawImage>& fields);

    Texture* texture() const { return _texture.Get(); }
    void SetTexture(Texture* texture) { _texture = texture; }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

private:
    Ref<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
