/*
 * Grades the camera image by copying it through a material. Start publishes the blur mask as a
 * global texture; OnRenderImage then converts the settings to shader values on each call, switches
 * the optional effects by keyword and draws last. Property ids are shared by all instances. The
 * settings are written into the referenced material itself, so anything else using that material
 * sees them.
 */
#include "orvane/FX/ColorGrading.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(ColorGrading)

void ColorGrading::MainModule::DeclareFields(engine::FieldSet<MainModule>& fields) {
    fields.Add("Color", &MainModule::Color)
        .Add("ColorIntensity", &MainModule::ColorIntensity)
        .Add("Hue", &MainModule::Hue)
        .Add("Contrast", &MainModule::Contrast)
        .Add("Brightness", &MainModule::Brightness)
        .Add("Saturation", &MainModule::Saturation);
}

void ColorGrading::DeclareFields(engine::FieldSet<ColorGrading>& fields) {
    fields.Add("Main", &ColorGrading::Main)
        .Add("Sharpness", &ColorGrading::Sharpness)
        .Add("Blur", &ColorGrading::Blur)
        .Add("BlurMask", &ColorGrading::BlurMask)
        .Add("VignetteColor", &ColorGrading::VignetteColor)
        .Add("VignetteAmount", &ColorGrading::VignetteAmount)
        .Add("VignetteSoftness", &ColorGrading::VignetteSoftness)
        .Add("Material", &ColorGrading::Material);
}

namespace {

struct Ids {
    int color = engine::Shader::PropertyToID("_Color");
    int hueCos = engine::Shader::PropertyToID("_HueCos");
    int hueSin = engine::Shader::PropertyToID("_HueSin");
    int hueVector = engine::Shader::PropertyToID("_HueVector");
    int contrast = engine::Shader::PropertyToID("_Contrast");
    int brightness = engine::Shader::PropertyToID("_Brightness");
    int saturation = engine::Shader::PropertyToID("_Saturation");
    int blur = engine::Shader::PropertyToID("_Blur");
    int centralFactor = engine::Shader::PropertyToID("_CentralFactor");
    int sideFactor = engine::Shader::PropertyToID("_SideFactor");
    int vignetteColor = engine::Shader::PropertyToID("_VignetteColor");
    int vignetteAmount = engine::Shader::PropertyToID("_VignetteAmount");
    int vignetteSoftness = engine::Shader::PropertyToID("_VignetteSoftness");
    int maskTex = engine::Shader::PropertyToID("_MaskTex");
};

const Ids& PropertyIds() {
    // Built on the first call and kept, so the names are looked up once and not for every image.
    static const Ids ids;
    return ids;
}

} // namespace

void ColorGrading::Start() {
    engine::Texture* mask = BlurMask.Get();
    // Set once, so a mask assigned after Start is not picked up here. With no mask, a white
    // texture takes its place.
    engine::Shader::SetGlobalTexture(PropertyIds().maskTex, mask ? mask : engine::Texture2D::WhiteTexture());
}

void ColorGrading::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Material* material = Material.Get();
    if (!material) return;
    const Ids& id = PropertyIds();
    material->SetColor(id.color, Main.Color * Main.ColorIntensity);
    // Converts degrees to radians for the sine and cosine. Hue 0 gives cosine 1, sine 0 and k 0;
    // hue 90 gives cosine 0, sine 1 and k 0.57735.
    const float hue = static_cast<float>(Main.Hue) * 0.017453292f;
    const float k = (1.f - std::cos(hue)) * 0.57735f;
    material->SetFloat(id.hueCos, std::cos(hue));
    material->SetFloat(id.hueSin, std::sin(hue));
    material->SetVector(id.hueVector, engine::Vector4(k, k, k, 0.f));
    // A setting of 0 becomes a factor of 1; saturation below is shifted the same way.
    material->SetFloat(id.contrast, Main.Contrast + 1.f);
    // Maps -1 to 1 onto 0 to 1, with a setting of 0 landing at 0.5.
    material->SetFloat(id.brightness, Main.Brightness * 0.5f + 0.5f);
    material->SetFloat(id.saturation, Main.Saturation + 1.f);
    if (Blur > 0.f) {
        material->EnableKeyword(BlurKeyword);
        material->SetFloat(id.blur, Blur);
    } else {
        // Keywords stay on the material between images, so an effect that is off has to be
        // disabled explicitly.
        material->DisableKeyword(BlurKeyword);
    }
    if (Sharpness > 0.f) {
        material->EnableKeyword(SharpenKeyword);
        // 3.2 is four times 0.8, so the central factor minus four side factors stays 1 at any
        // strength. Sharpness 0.5 gives 2.6 and 0.4, and 2.6 - 1.6 = 1.
        material->SetFloat(id.centralFactor, Sharpness * 3.2f + 1.f);
        material->SetFloat(id.sideFactor, Sharpness * 0.8f);
    } else {
        material->DisableKeyword(SharpenKeyword);
    }
    if (VignetteAmount > 0.f) {
        material->EnableKeyword(VignetteKeyword);
        material->SetColor(id.vignetteColor, VignetteColor);
        // Both values are inverted, so a larger amount lowers them. Amount 0.3 with softness 0.2
        // gives 0.7 and 0.5, the gap between them being the softness.
        material->SetFloat(id.vignetteAmount, 1.f - VignetteAmount);
        material->SetFloat(id.vignetteSoftness, 1.f - VignetteSoftness - VignetteAmount);
    } else {
        material->DisableKeyword(VignetteKeyword);
        // Neutral values replace those of an earlier image; 0.999 keeps the second just below the
        // first.
        material->SetFloat(id.vignetteAmount, 1.f);
        material->SetFloat(id.vignetteSoftness, 0.999f);
    }
    // Must come after all the settings above, since the draw uses the material as it stands now.
    engine::Graphics::Blit(source, destination, material, 0);
}

} // namespace orvane
