/*
 * Holds the sprite to show with its tint and mirror flags, and supplies the sprite's extent to the
 * Renderer base through LocalBounds. The setters only store their value.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite, tinted by its colour and optionally mirrored.
class SpriteRenderer final : public Renderer {
    ENGINE_OBJECT(SpriteRenderer, Renderer)
public:
    SpriteRenderer() = default;
    static void DeclareFields(FieldSet<SpriteRenderer>& fields);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

protected:
    // Asks the sprite on each call, so assigning another sprite needs no further step to update
    // the bounds.
    Bounds LocalBounds() const override;

private:
    Ref<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
