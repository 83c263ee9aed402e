#pragma once

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace orvane {

class MaterialExtender {
public:
    MaterialExtender() = delete;

    // Shows the sprite with the material: the sprite's texture becomes the main texture and,
    // for a sprite packed into an atlas, the main texture's offset and scale frame the sprite's
    // region of it. An unpacked sprite leaves offset and scale as they were.
    static void SetSpriteTexture(engine::Material* material, const engine::Sprite* sprite);

private:
    // The engine's id of "_MainTex", looked up on first use; 0 until then.
    static int _mainTexID;
};

} // namespace orvane
