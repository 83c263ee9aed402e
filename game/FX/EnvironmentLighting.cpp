/*
 * Copies ambient and fog values between this component and the static RenderSettings. OnEnable
 * pushes them out through ApplyToScene, and FetchFromScene reads them back into the fields. The
 * same seven values appear in both methods and in DeclareFields, so a new setting has to be added
 * to all three.
 */
#include "game/FX/EnvironmentLighting.h"

#include "engine/render/RenderSettings.h"

namespace game {

ENGINE_REGISTER_TYPE(EnvironmentLighting)

void EnvironmentLighting::TextureOverride::DeclareFields(engine::FieldSet<TextureOverride>& fields) {
    fields.Add("Material", &TextureOverride::Material)
        .Add("Texture", &TextureOverride::Texture)
        .Add("Color", &TextureOverride::Color);
}

void EnvironmentLighting::DeclareFields(engine::FieldSet<EnvironmentLighting>& fields) {
    fields.Add("AmbientSkyColor", &EnvironmentLighting::AmbientSkyColor)
        .Add("AmbientEquatorColor", &EnvironmentLighting::AmbientEquatorColor)
        .Add("AmbientGroundColor", &EnvironmentLighting::AmbientGroundColor)
        .Add("Fog", &EnvironmentLighting::Fog)
        .Add("FogColor", &EnvironmentLighting::FogColor)
        .Add("FogStartDistance", &EnvironmentLighting::FogStartDistance)
        .Add("FogEndDistance", &EnvironmentLighting::FogEndDistance);
}

void EnvironmentLighting::OnEnable() {
    // The settings belong to the scene as a whole, so when several of these components are
    // enabled, the last one to be enabled determines the result.
    ApplyToScene();
}

void EnvironmentLighting::ApplyToScene() const {
    using engine::RenderSettings;
    RenderSettings::SetSkybox(nullptr);
    // Trilight ambient is the mode that uses separate sky, equator and ground colours, which the
    // next three calls supply.
    RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(AmbientSkyColor);
    RenderSettings::SetAmbientEquatorColor(AmbientEquatorColor);
    RenderSettings::SetAmbientGroundColor(AmbientGroundColor);
    RenderSettings::SetFog(Fog);
    // Colour and distances are written even when Fog is false, so no values from an earlier
    // lighting remain in the settings.
    RenderSettings::SetFogColor(FogColor);
    RenderSettings::SetFogStartDistance(FogStartDistance);
    RenderSettings::SetFogEndDistance(FogEndDistance);
}

void EnvironmentLighting::FetchFromScene() {
    using engine::RenderSettings;
    // Skybox and mode are set as ApplyToScene sets them, so the values taken below are stored
    // under the same conditions they will be applied in. The component's previous values are
    // overwritten.
    RenderSettings::SetSkybox(nullptr);
    RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
    AmbientSkyColor = RenderSettings::AmbientSkyColor();
    AmbientEquatorColor = RenderSettings::AmbientEquatorColor();
    AmbientGroundColor = RenderSettings::AmbientGroundColor();
    Fog = RenderSettings::Fog();
    FogColor = RenderSettings::FogColor();
    FogStartDistance = RenderSettings::FogStartDistance();
    FogEndDistance = RenderSettings::FogEndDistance();
}

} // namespace game
