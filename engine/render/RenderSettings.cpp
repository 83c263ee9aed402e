/*
 * Reads and writes the scene-wide lighting and fog values, which live in the current engine's
 * render module and not in this class. Each call goes through S() to that one state, so a set
 * value is what the next read on the same engine returns.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
// Looked up on each call and not cached, so the values follow whichever engine is current.
RenderSettingsState& S() {
    return RenderModule::Get().Settings();
}
} // namespace

AmbientMode RenderSettings::ambientMode() {
    return S().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
    S().ambientMode = mode;
}
Color RenderSettings::AmbientSkyColor() {
    return S().ambientSkyColor;
}
// SetAmbientLight ends here too, so setting the flat colour also replaces the sky colour of
// trilight mode.
void RenderSettings::SetAmbientSkyColor(const Color& color) {
    S().ambientSkyColor = color;
}
Color RenderSettings::AmbientEquatorColor() {
    return S().ambientEquatorColor;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
    S().ambientEquatorColor = color;
}
Color RenderSettings::AmbientGroundColor() {
    return S().ambientGroundColor;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    S().ambientGroundColor = color;
}
float RenderSettings::AmbientIntensity() {
    return S().ambientIntensity;
}
// Stored as given, with no clamping.
void RenderSettings::SetAmbientIntensity(float intensity) {
    S().ambientIntensity = intensity;
}
bool RenderSettings::Fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool enabled) {
    S().fog = enabled;
}
Color RenderSettings::FogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    S().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return S().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().fogMode = mode;
}
float RenderSettings::FogDensity() {
    return S().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    S().fogDensity = density;
}
float RenderSettings::FogStartDistance() {
    return S().fogStartDistance;
}
// Not compared with the end distance, so the two can be set in either order.
void RenderSettings::SetFogStartDistance(float distance) {
    S().fogStartDistance = distance;
}
float RenderSettings::FogEndDistance() {
    return S().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    S().fogEndDistance = distance;
}
Material* RenderSettings::Skybox() {
    return S().skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    S().skybox = material;
}

} // namespace engine
