/*
 * Passes blit requests and queries on to the shared RenderModule; no state is held here.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"

namespace engine {

void Graphics::Blit(Texture* source, RenderTexture* destination) {
    // No material and pass -1 stand for a plain copy, recorded by the same path as the others.
    Blit(source, destination, nullptr, -1);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    RenderModule::Get().RecordBlit(BlitRecord{source, destination, material, pass});
}

const std::vector<BlitRecord>& Graphics::RecentBlits() {
    return RenderModule::Get().RecentBlits();
}

std::size_t Graphics::BlitCount() {
    return RenderModule::Get().BlitCount();
}

} // namespace engine
