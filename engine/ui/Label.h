#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/MaskableGraphic.h"

#include <string>

namespace engine {

// The four corner colours of a label's gradient.
struct VertexGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();

    static void DeclareFields(FieldSet<VertexGradient>& fields) {
        fields.Add("topLeft", &VertexGradient::topLeft)
            .Add("topRight", &VertexGradient::topRight)
            .Add("bottomLeft", &VertexGradient::bottomLeft)
            .Add("bottomRight", &VertexGradient::bottomRight);
    }
};

// A text label. The text is kept exactly as set, rich-text tags ("<color=#55FF55>", "<sprite
// index=0>"...) included; drawing them is the renderer's business.
class Label final : public MaskableGraphic {
    ENGINE_OBJECT(Label, MaskableGraphic)
public:
    Label() = default;
    static void DeclareFields(FieldSet<Label>& fields);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The material of its font, shared by the labels that use it.
    Material* FontSharedMaterial() const { return _fontSharedMaterial.Get(); }
    void SetFontSharedMaterial(Material* material) { _fontSharedMaterial = material; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    bool EnableVertexGradient() const { return _enableVertexGradient; }
    void SetEnableVertexGradient(bool value) { _enableVertexGradient = value; }
    const VertexGradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(const VertexGradient& gradient) { _colorGradient = gradient; }

private:
    std::string _text;
    Ref<Material> _fontSharedMaterial;
    float _fontSize = 36.0f;
    bool _richText = true;
    bool _enableVertexGradient = false;
    VertexGradient _colorGradient;
};

} // namespace engine
