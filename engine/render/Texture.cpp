#include "engine/render/Texture.h"

#include "engine/core/Codec.h"
#include "engine/render/RenderModule.h"

namespace engine {

ENGINE_REGISTER_TYPE(Texture)
ENGINE_REGISTER_TYPE(Texture2D)
ENGINE_REGISTER_TYPE(RenderTexture)

void Texture::DeclareFields(FieldSet<Texture>& fields) {
    fields.Add("width", &Texture::_width)
        .Add("height", &Texture::_height)
        .Add("wrapMode", &Texture::_wrapMode)
        .Add("filterMode", &Texture::_filterMode);
}

void Texture::SetSize(int width, int height) {
    if (width < 0) throw ArgumentOutOfRangeException("width");
    if (height < 0) throw ArgumentOutOfRangeException("height");
    _width = width;
    _height = height;
}

Texture2D* Texture2D::WhiteTexture() {
    auto& white = RenderModule::Get().WhiteTexture();
    if (!white) {
        auto* texture = Asset::Create<Texture2D>("White");
        texture->SetSize(4, 4);
        white = texture;
    }
    return white.Get();
}

} // namespace engine
