#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
struct Rect;

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

template <>
struct EnumNames<TextureWrapMode> {
    static constexpr std::array<std::pair<TextureWrapMode, std::string_view>, 4> values{{
        {TextureWrapMode::Repeat, "Repeat"},
        {TextureWrapMode::Clamp, "Clamp"},
        {TextureWrapMode::Mirror, "Mirror"},
        {TextureWrapMode::MirrorOnce, "MirrorOnce"},
    }};
};

template <>
struct EnumNames<FilterMode> {
    static constexpr std::array<std::pair<FilterMode, std::string_view>, 3> values{{
        {FilterMode::Point, "Point"},
        {FilterMode::Bilinear, "Bilinear"},
        {FilterMode::Trilinear, "Trilinear"},
    }};
};

// How a texture's pixels are stored.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

template <>
struct EnumNames<TextureFormat> {
    static constexpr std::array<std::pair<TextureFormat, std::string_view>, 2> values{{
        {TextureFormat::RGB24, "RGB24"},
        {TextureFormat::RGBA32, "RGBA32"},
    }};
};

// An image, as state: its size and sampling settings. A headless engine keeps no pixels.
class Texture : public Asset {
    ENGINE_OBJECT(Texture, Asset)
public:
    static void DeclareFields(FieldSet<Texture>& fields);

    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height);
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

protected:
    Texture() = default;

private:
    int _width = 0;
    int _height = 0;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    FilterMode _filterMode = FilterMode::Bilinear;
};

// An image the game can fill at run time. Its pixels are kept as where they came from: the camera
// whose rendered image they were read from.
class Texture2D final : public Texture {
    ENGINE_OBJECT(Texture2D, Texture)
public:
    Texture2D() = default;

    // A blank texture; with `mipChain` it has every mip level down to 1 x 1.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true);
    // The engine's plain white 4 x 4 texture, made once per engine.
    static Texture2D* WhiteTexture();

    TextureFormat format() const { return _format; }
    int MipmapCount() const { return _mipmapCount; }

    // Copies the `source` rectangle (in pixels from the bottom left) of the active render texture,
    // or of the screen when none is active, to (destX, destY) of this texture. A rectangle outside
    // either image logs an error and copies nothing.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Uploads the pixels changed since the last upload.
    void Apply();
    // False from a ReadPixels until the next Apply.
    bool PixelsUploaded() const { return _pixelsUploaded; }
    // The camera whose image the pixels were last read from; none when read from the screen or from
    // a render texture no camera rendered.
    Camera* RenderedBy() const { return _renderedBy.Get(); }

private:
    TextureFormat _format = TextureFormat::RGBA32;
    int _mipmapCount = 1;
    bool _pixelsUploaded = true;
    Ref<Camera> _renderedBy;
};

// An image a camera or an effect draws into. Its storage exists from its first use (or Create)
// until Release.
class RenderTexture final : public Texture {
    ENGINE_OBJECT(RenderTexture, Texture)
public:
    RenderTexture() = default;

    // `depth`: the bits of its depth buffer (0, 16, 24 or 32).
    static RenderTexture* Create(int width, int height, int depth);

    // The render texture that pixel reads come from; none for the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

    int Depth() const { return _depth; }
    void SetDepth(int bits);
    // Samples per pixel: 1, 2, 4 or 8.
    int AntiAliasing() const { return _antiAliasing; }
    void SetAntiAliasing(int samples);

    bool IsCreated() const { return _created; }
    void Create() { _created = true; }
    void Release() { _created = false; }

    // The camera that last rendered into it, or none.
    Camera* RenderedBy() const { return _renderedBy.Get(); }
    void SetRenderedBy(Camera* camera);

private:
    int _depth = 0;
    int _antiAliasing = 1;
    bool _created = false;
    Ref<Camera> _renderedBy;
};

} // namespace engine
