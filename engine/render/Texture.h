#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"

namespace engine {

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

class Texture2D final : public Texture {
    ENGINE_OBJECT(Texture2D, Texture)
public:
    Texture2D() = default;

    // The engine's plain white 4 x 4 texture, made once per engine.
    static Texture2D* WhiteTexture();
};

// An image a camera or an effect draws into.
class RenderTexture final : public Texture {
    ENGINE_OBJECT(RenderTexture, Texture)
public:
    RenderTexture() = default;
};

} // namespace engine
