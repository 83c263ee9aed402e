/*
 * Keeps the size, format and origin of textures without any pixels. A camera is noted on a render
 * texture by SetRenderedBy, the render texture is made current by SetActive, and ReadPixels then
 * copies that camera reference to a Texture2D, which counts as not uploaded until Apply.
 */
#include "engine/render/Texture.h"

#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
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
    // Both sizes are checked before either is stored, so a refused call leaves the old size; zero
    // is allowed.
    if (width < 0) throw ArgumentOutOfRangeException("width");
    if (height < 0) throw ArgumentOutOfRangeException("height");
    _width = width;
    _height = height;
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    auto* texture = Asset::Create<Texture2D>();
    texture->SetSize(width, height);
    texture->_format = format;
    if (mipChain)
        for (int size = width > height ? width : height; size > 1; size /= 2)
            ++texture->_mipmapCount;
    return texture;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture* from = RenderTexture::Active();
    const float sourceWidth = static_cast<float>(from ? from->Width() : Screen::Width());
    const float sourceHeight = static_cast<float>(from ? from->Height() : Screen::Height());
    // Touching the far edge is allowed: a width of 40 at x 60 fits an image 100 wide, 41 does not.
    // Negative sizes are refused because they could pass the upper limits.
    const bool inSource = source.x >= 0.f && source.y >= 0.f && source.width >= 0.f && source.height >= 0.f &&
                          source.x + source.width <= sourceWidth && source.y + source.height <= sourceHeight;
    const bool inDestination = destX >= 0 && destY >= 0 &&
                               destX + source.width <= static_cast<float>(Width()) &&
                               destY + source.height <= static_cast<float>(Height());
    if (!inSource || !inDestination) {
        Debug::LogError("Trying to read pixels out of bounds", this);
        return;
    }
    // The whole texture takes the new origin, even when the rectangle covers only a part of it.
    _renderedBy = from ? from->RenderedBy() : nullptr;
    _pixelsUploaded = false;
}

void Texture2D::Apply() {
    _pixelsUploaded = true;
}

Texture2D* Texture2D::WhiteTexture() {
    auto& white = RenderModule::Get().WhiteTexture();
    // Made on first use and kept in the render module, so later calls return the same texture.
    if (!white) {
        auto* texture = Asset::Create<Texture2D>("White");
        texture->SetSize(4, 4);
        white = texture;
    }
    return white.Get();
}

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
    auto* texture = Asset::Create<RenderTexture>();
    texture->SetSize(width, height);
    texture->SetDepth(depth);
    return texture;
}

RenderTexture* RenderTexture::Active() {
    return RenderModule::Get().ActiveRenderTexture().Get();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    // Activation counts as first use, so the storage is marked as existing before the texture
    // becomes current; null selects the screen.
    if (texture) texture->Create();
    RenderModule::Get().ActiveRenderTexture() = texture;
}

void RenderTexture::SetDepth(int bits) {
    if (bits != 0 && bits != 16 && bits != 24 && bits != 32) throw ArgumentOutOfRangeException("depth");
    _depth = bits;
}

void RenderTexture::SetAntiAliasing(int samples) {
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8)
        throw ArgumentOutOfRangeException("antiAliasing");
    _antiAliasing = samples;
}

void RenderTexture::SetRenderedBy(Camera* camera) {
    Create();
    _renderedBy = camera;
}

} // namespace engine
