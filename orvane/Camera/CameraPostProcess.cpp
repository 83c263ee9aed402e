/*
 * Draws the camera image through a material and animates two of its floats for the flashback. The
 * material is also the key for the tweens: starting and ending each kill what runs on it before
 * building a new sequence, so either can interrupt the other.
 */
#include "orvane/Camera/CameraPostProcess.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CameraPostProcess)

void CameraPostProcess::DeclareFields(engine::FieldSet<CameraPostProcess>& fields) {
    fields.Add("_material", &CameraPostProcess::_material);
}

int CameraPostProcess::SepiaIntensity() {
    // The name is looked up once, on first use, and the id is kept.
    static const int id = engine::Shader::PropertyToID("_SepiaIntensity");
    return id;
}

int CameraPostProcess::Vignette1Intensity() {
    static const int id = engine::Shader::PropertyToID("_Vignette1Intensity");
    return id;
}

engine::Sequence CameraPostProcess::StartFlashback(float duration) {
    // The pass has to be on before the fade begins, or its first frames would not be drawn.
    SetEnabled(true);
    engine::Material* material = _material.Get();
    engine::Tweens::Kill(material, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Join(engine::DOFloat(material, 1.f, SepiaIntensity(), duration).From(0.f));
    sequence.Join(engine::DOFloat(material, 1.f, Vignette1Intensity(), duration).From(0.f));
    sequence.SetTarget(material).SetLink(sceneObject());
    return sequence;
}

engine::Sequence CameraPostProcess::EndFlashback(float duration) {
    engine::Material* material = _material.Get();
    // The running fade is stopped without being completed, so the new one starts from the
    // intensities it had reached.
    engine::Tweens::Kill(material, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Join(engine::DOFloat(material, 0.f, SepiaIntensity(), duration));
    sequence.Join(engine::DOFloat(material, 0.f, Vignette1Intensity(), duration));
    // The callback holds a handle, not a raw pointer, so it does nothing if the component is gone
    // by then.
    engine::Ref<CameraPostProcess> self(this);
    sequence.OnComplete([self] {
        if (CameraPostProcess* pass = self.Get()) pass->SetEnabled(false);
    });
    // The target is what lets the Kill calls find this sequence; the link ties it to the object's
    // lifetime.
    sequence.SetTarget(material).SetLink(sceneObject());
    return sequence;
}

void CameraPostProcess::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Graphics::Blit(source, destination, _material.Get());
}

} // namespace orvane
