/*
 * Describes a rectangle of a texture and derives its drawing geometry on request. Create fills in
 * the stored fields; uv and bounds compute their results from them on each call, so nothing has to
 * be refreshed when a field changes.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Codec.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_REGISTER_TYPE(Sprite)

void Sprite::DeclareFields(FieldSet<Sprite>& fields) {
    fields.Add("texture", &Sprite::_texture)
        .Add("rect", &Sprite::_rect)
        .Add("pivot", &Sprite::_pivot)
        .Add("pixelsPerUnit", &Sprite::_pixelsPerUnit)
        .Add("border", &Sprite::_border)
        .Add("packed", &Sprite::_packed)
        .Add("uv", &Sprite::_uv);
}

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives; bounds
    // divides by this value.
    if (!(pixelsPerUnit > 0.f)) throw ArgumentOutOfRangeException("pixelsPerUnit");
    auto* sprite = Asset::Create<Sprite>(texture ? texture->Name() : std::string());
    sprite->_texture = texture;
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::vector<Vector2> Sprite::uv() const {
    if (!_uv.empty()) return _uv;
    const Texture2D* texture = _texture.Get();
    // Without a usable texture size the rectangle's own size is the divisor, so a rectangle at the
    // origin spans 0 to 1.
    const float width = texture && texture->Width() > 0 ? static_cast<float>(texture->Width()) : _rect.width;
    const float height =
        texture && texture->Height() > 0 ? static_cast<float>(texture->Height()) : _rect.height;
    if (width <= 0.f || height <= 0.f) return {};
    const float u0 = _rect.XMin() / width, u1 = _rect.XMax() / width;
    const float v0 = _rect.YMin() / height, v1 = _rect.YMax() / height;
    // Order is top left, top right, bottom left, bottom right.
    return {Vector2(u0, v1), Vector2(u1, v1), Vector2(u0, v0), Vector2(u1, v0)};
}

Bounds Sprite::bounds() const {
    const Vector2 size(_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit);
    // The pivot is the local origin: 100 pixels at 100 per unit with pivot 0 give size 1 and
    // centre 0.5.
    const Vector2 centre((0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y);
    return Bounds(Vector3(centre.x, centre.y, 0.f), Vector3(size.x, size.y, 0.f));
}

} // namespace engine
