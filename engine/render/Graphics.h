#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Material;
class RenderTexture;
class Texture;
struct BlitRecord;

// Drawing calls, recorded: a headless engine draws nothing but keeps what was asked of it.
class Graphics {
public:
    // Copies source to destination (none: the screen), through the material's pass (-1: all).
    static void Blit(Texture* source, RenderTexture* destination);
    static void Blit(Texture* source, RenderTexture* destination, Material* material, int pass = -1);

    // The most recent blits, oldest first (at most the last 64), and how many there were in all.
    static const std::vector<BlitRecord>& RecentBlits();
    static std::size_t BlitCount();
};

} // namespace engine
