#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

// Tints a prop through its shader's overlay colour, and flashes it when something goes wrong
// with it (a tier too low). The overlay is cleared whenever the component is disabled.
class ToolFX : public engine::Behaviour {
    ENGINE_OBJECT(ToolFX, engine::Behaviour)
public:
    ToolFX() = default;
    static void DeclareFields(engine::FieldSet<ToolFX>& fields);

    const engine::Color& OverlayColor() const { return _overlayColor; }
    // Stored and set on every material of its renderer.
    void SetOverlayColor(const engine::Color& color);

    // -2 flashes red for 0.5 s, -4 and below for 1 s; any other difference does nothing.
    void Flash(int tierDiff);
    // Replaces a running flash: the overlay takes the colour at full alpha and fades it out
    // over `duration` (in-quart).
    void Flash(const engine::Color& color, float duration);
    // Puts `shaderToSet` on every material of every active mesh renderer below this component.
    void SetShaderToMaterials(engine::Shader* shaderToSet);

    engine::Renderer* renderer() const { return _renderer.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyOverlay(const engine::Color& color);

    engine::Ref<engine::Renderer> _renderer;
    engine::Color _overlayColor = engine::Color::Clear();
};

} // namespace game
