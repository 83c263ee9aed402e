#include "orvane/Camera/CameraPostProcess.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CameraPostProcess)

void CameraPostProcess::DeclareFields(engine::FieldSet<CameraPostProcess>& fields) {
    fields.Add("_material", &CameraPostProcess::_material);
}

int CameraPostProcess::SepiaIntensity() {
    static const int id = engine::Shader::PropertyToID("_SepiaIntensity");
    return id;
}

int CameraPostProcess::Vignette1Intensity() {
    static const int id = engine::Shader::PropertyToID("_Vignette1Intensity");
    return id;
}

namespace {

engine::Tween FloatTween(engine::Material* material, bool sepia, float end, float duration) {
    if (sepia)
        return engine::Tweens::ToProperty<engine::Material, float>(
            material,
            [](const engine::Material& m) { return m.GetFloat(CameraPostProcess::SepiaIntensity()); },
            [](engine::Material& m, const float& v) { m.SetFloat(CameraPostProcess::SepiaIntensity(), v); },
            end, duration);
    return engine::Tweens::ToProperty<engine::Material, float>(
        material,
        [](const engine::Material& m) { return m.GetFloat(CameraPostProcess::Vignette1Intensity()); },
        [](engine::Material& m, const float& v) { m.SetFloat(CameraPostProcess::Vignette1Intensity(), v); },
        end, duration);
}

} // namespace

engine::Sequence CameraPostProcess::StartFlashback(float duration) {
    SetEnabled(true);
    engine::Material* material = _material.Get();
    engine::Tweens::Kill(material, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Join(FloatTween(material, true, 1.f, duration).From(0.f));
    sequence.Join(FloatTween(material, false, 1.f, duration).From(0.f));
    sequence.SetTarget(material).SetLink(sceneObject());
    return sequence;
}

engine::Sequence CameraPostProcess::EndFlashback(float duration) {
    engine::Material* material = _material.Get();
    engine::Tweens::Kill(material, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Join(FloatTween(material, true, 0.f, duration));
    sequence.Join(FloatTween(material, false, 0.f, duration));
    engine::Ref<CameraPostProcess> self(this);
    sequence.OnComplete([self] {
        if (CameraPostProcess* pass = self.Get()) pass->SetEnabled(false);
    });
    sequence.SetTarget(material).SetLink(sceneObject());
    return sequence;
}

void CameraPostProcess::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Graphics::Blit(source, destination, _material.Get());
}

} // namespace orvane
