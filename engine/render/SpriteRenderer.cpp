/*
 * Registers the sprite renderer's saved fields and takes its local bounds from the sprite it
 * shows.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteRenderer)

void SpriteRenderer::DeclareFields(FieldSet<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::_sprite)
        .Add("color", &SpriteRenderer::_color)
        .Add("flipX", &SpriteRenderer::_flipX)
        .Add("flipY", &SpriteRenderer::_flipY);
}

Bounds SpriteRenderer::LocalBounds() const {
    const Sprite* sprite = _sprite.Get();
    // With no sprite the bounds are a default Bounds.
    return sprite ? sprite->bounds() : Bounds();
}

} // namespace engine
