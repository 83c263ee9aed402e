#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

// A level's ambient light and distance fog: put on the scene (trilight ambient, no sky material)
// each time the component is enabled. Nothing puts back what the scene had before.
class EnvironmentLighting : public engine::Behaviour {
    ENGINE_OBJECT(EnvironmentLighting, engine::Behaviour)
public:
    // Editor data kept with the lighting; nothing reads it.
    struct TextureOverride {
        engine::Ref<engine::Material> Material;
        engine::Ref<engine::Texture> Texture;
        engine::Color Color;

        static void DeclareFields(engine::FieldSet<TextureOverride>& fields);
    };

    EnvironmentLighting() = default;
    static void DeclareFields(engine::FieldSet<EnvironmentLighting>& fields);

    engine::Color AmbientSkyColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color AmbientEquatorColor = engine::Color::Clear();
    engine::Color AmbientGroundColor = engine::Color::Clear();
    bool Fog = false;
    engine::Color FogColor = engine::Color::Clear();
    float FogStartDistance = 0.f;
    float FogEndDistance = 0.f;

    void ApplyToScene() const;
    // The editor's way to take the scene's current settings; it also sets the scene to trilight
    // ambient without a sky material.
    void FetchFromScene();

protected:
    void OnEnable() override;
};

} // namespace game
