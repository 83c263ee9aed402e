#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderSettingsState.h"

namespace engine {

class Material;

// The scene-wide lighting and fog settings: ambient light (one colour, or sky, equator and
// ground colours in trilight mode), distance fog and the sky material. One set per engine.
class RenderSettings {
public:
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
    // The flat ambient colour is the sky colour.
    static Color AmbientLight() { return AmbientSkyColor(); }
    static void SetAmbientLight(const Color& color) { SetAmbientSkyColor(color); }
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float FogDensity();
    static void SetFogDensity(float density);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    static Material* Skybox();
    static void SetSkybox(Material* material);
};

} // namespace engine
