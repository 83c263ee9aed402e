/*
 * Declares an image effect whose settings are plain public fields. The grading values are grouped
 * in the nested MainModule, while the values for blur, sharpening and vignette sit directly on the
 * component, with one keyword constant for each of those three. The engine side enters through two
 * overrides, Start and OnRenderImage, the latter taking a source and a destination texture.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/render/Texture.h"

namespace orvane {

// A full-screen colour grading pass on its camera: hue, contrast, brightness, saturation and
// tint, with optional blur (through a mask), sharpening and vignette.
class ColorGrading : public engine::Behaviour, public engine::IRenderImageHandler {
    ENGINE_OBJECT(ColorGrading, engine::Behaviour)
public:
    struct MainModule {
        engine::Color Color = engine::Color::White();
        float ColorIntensity = 1.f;
        int Hue = 0; // degrees
        float Contrast = 0.f;
        float Brightness = 0.f;
        float Saturation = 0.f;

        // Value-initialises the struct, so the result is exactly the member initialisers above:
        // white at intensity 1, and zero for hue, contrast, brightness and saturation.
        static MainModule Default() { return MainModule{}; }
        static void DeclareFields(engine::FieldSet<MainModule>& fields);
    };

    static constexpr const char* BlurKeyword = "BLUR";
    static constexpr const char* SharpenKeyword = "SHARPEN";
    static constexpr const char* VignetteKeyword = "VIGNETTE";

    ColorGrading() = default;
    static void DeclareFields(engine::FieldSet<ColorGrading>& fields);

    MainModule Main = MainModule::Default();
    float Sharpness = 0.f;
    float Blur = 0.f;
    engine::Ref<engine::Texture> BlurMask;
    engine::Color VignetteColor{0.f, 0.f, 0.f, 1.f};
    float VignetteAmount = 0.f;
    float VignetteSoftness = 0.0001f;
    engine::Ref<engine::Material> Material;

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

protected:
    void Start() override;
};

} // namespace orvane
