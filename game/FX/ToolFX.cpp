/*
 * Two kinds of change go through here: an overlay colour on the materials of the component's own
 * renderer, and a shader swap on the mesh renderers found below it. Lasting colours, flashes and
 * the clearing on disable all pass through ApplyOverlay, which does nothing without a renderer.
 * Only SetOverlayColor records its colour, so a flash leaves the stored one unchanged.
 */
#include "game/FX/ToolFX.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "orvane/FX/ShaderHash.h"

namespace game {

ENGINE_REGISTER_TYPE(ToolFX)

void ToolFX::DeclareFields(engine::FieldSet<ToolFX>& fields) {
    fields.Add("_overlayColor", &ToolFX::_overlayColor);
}

void ToolFX::Awake() {
    _renderer = GetComponent<engine::Renderer>();
}

void ToolFX::OnDisable() {
    ApplyOverlay(engine::Color::Clear());
}

void ToolFX::SetOverlayColor(const engine::Color& color) {
    _overlayColor = color;
    ApplyOverlay(color);
}

void ToolFX::ApplyOverlay(const engine::Color& color) {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    for (engine::Material* material : renderer->materials())
        if (material) material->SetColor(orvane::ShaderHash::OverlayColor, color);
}

// A difference of -3 matches neither test and does nothing.
void ToolFX::Flash(int tierDiff) {
    if (tierDiff == -2)
        Flash(engine::Color::Red(), 0.5f);
    else if (tierDiff <= -4)
        Flash(engine::Color::Red(), 1.f);
}

void ToolFX::Flash(const engine::Color& color, float duration) {
    // Finds the earlier flash by the target set below; without this, two tweens would write the
    // same overlay in turn.
    engine::Tweens::Kill(this);
    engine::Ref<ToolFX> self(this);
    engine::Tweens::Virtual(1.f, 0.f, duration,
                            [self, color](float alpha) {
                                // The tween holds a reference, not a bare pointer, so a step after
                                // the component is gone does nothing.
                                if (ToolFX* fx = self.Get())
                                    fx->ApplyOverlay({color.r, color.g, color.b, alpha});
                            })
        .SetEase(engine::Ease::InQuart)
        .SetTarget(this)
        .SetLink(sceneObject());
}

void ToolFX::SetShaderToMaterials(engine::Shader* shaderToSet) {
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>())
        for (engine::Material* material : renderer->materials())
            if (material) material->SetShader(shaderToSet);
}

} // namespace game
