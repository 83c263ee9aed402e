/*
 * Assigns a sprite's texture to a material and, for a packed sprite, narrows the view to the box
 * around the sprite's UVs.
 */
#include "orvane/Extenders/MaterialExtender.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace orvane {

int MaterialExtender::_mainTexID = 0;

void MaterialExtender::SetSpriteTexture(engine::Material* material, const engine::Sprite* sprite) {
    if (_mainTexID == 0) _mainTexID = engine::Shader::PropertyToID("_MainTex");
    material->SetTexture(_mainTexID, sprite->texture());
    if (!sprite->Packed()) return;
    // The box starts inside out so that the first UV, within 0 to 1, sets both ends. UVs from 0.25
    // to 0.75 give offset 0.25 and scale 0.5.
    float minX = 1.0f, minY = 1.0f, maxX = 0.0f, maxY = 0.0f;
    for (const engine::Vector2& uv : sprite->uv()) {
        minX = std::min(minX, uv.x);
        minY = std::min(minY, uv.y);
        maxX = std::max(maxX, uv.x);
        maxY = std::max(maxY, uv.y);
    }
    material->SetTextureOffset(_mainTexID, {minX, minY});
    material->SetTextureScale(_mainTexID, {maxX - minX, maxY - minY});
}

} // namespace orvane
