#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/tween/Sequence.h"

namespace orvane {

// A full-screen pass of its camera through a material whose sepia and vignette intensities fade
// in and out: the flashback effect.
class CameraPostProcess : public engine::Behaviour, public engine::IRenderImageHandler {
    ENGINE_OBJECT(CameraPostProcess, engine::Behaviour)
public:
    CameraPostProcess() = default;
    static void DeclareFields(engine::FieldSet<CameraPostProcess>& fields);

    static int SepiaIntensity();
    static int Vignette1Intensity();

    // Switches the pass on and fades both intensities in from 0.
    engine::Sequence StartFlashback(float duration = 1.f);
    // Fades both intensities out from where they are, then switches the pass off.
    engine::Sequence EndFlashback(float duration = 1.f);

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

private:
    engine::Ref<engine::Material> _material;
};

} // namespace orvane
