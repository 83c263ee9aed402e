/*
 * Plain storage for the ambient, fog and sky values, whose member initialisers are the settings an
 * engine starts with.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

// The numbers are explicit and 2 is skipped, so a mode can't serve as a dense index.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
// Starts at 1, so a zeroed value names no mode.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The values behind RenderSettings, with the engine's defaults.
struct RenderSettingsState {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.f};
    float ambientIntensity = 1.f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Ref<Material> skybox;
};

} // namespace engine
