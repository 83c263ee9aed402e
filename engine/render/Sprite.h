#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <vector>

namespace engine {

class Texture2D;

// A region of a texture shown as a flat image: its rectangle in texture pixels, its pivot (a
// fraction of the rectangle), how many pixels make a world unit, and, when packed into an atlas,
// the texture coordinates of its vertices.
class Sprite final : public Asset {
    ENGINE_OBJECT(Sprite, Asset)
public:
    Sprite() = default;
    static void DeclareFields(FieldSet<Sprite>& fields);

    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = Vector2(0.5f, 0.5f),
                          float pixelsPerUnit = 100.f);

    Texture2D* texture() const { return _texture.Get(); }
    Rect rect() const { return _rect; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 Pivot() const { return Vector2(_pivot.x * _rect.width, _pivot.y * _rect.height); }
    Vector2 NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top borders in pixels, for sliced drawing.
    Vector4 Border() const { return _border; }
    bool Packed() const { return _packed; }
    // Texture coordinates of the sprite's vertices: the rectangle's corners over the texture
    // unless content gives its own (atlases).
    std::vector<Vector2> uv() const;
    // Local bounds in world units, around the pivot.
    Bounds bounds() const;

private:
    Ref<Texture2D> _texture;
    Rect _rect{0.f, 0.f, 100.f, 100.f};
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.f;
    Vector4 _border = Vector4::Zero();
    bool _packed = false;
    std::vector<Vector2> _uv;
};

} // namespace engine
