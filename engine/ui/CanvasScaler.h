#pragma once

#include "engine/core/Codec.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sets the scale factor of the root canvas on its object, so the interface keeps its size
// across screens.
//   ConstantPixelSize: the scale factor is `ScaleFactor`.
//   ScaleWithScreenSize: the interface is laid out for `ReferenceResolution`; with
//     MatchWidthOrHeight the scale is 2 ^ lerp(log2(width / ref width), log2(height / ref height),
//     `MatchWidthOrHeight`) (0 follows the width, 1 the height); Expand takes the smaller of the
//     two ratios (the whole reference area stays visible), Shrink the larger.
//   ConstantPhysicalSize: one unit of `PhysicalUnit` stays the same physical size, from the
//     screen's dpi (or `FallbackScreenDPI` when the screen reports none).
class CanvasScaler final : public UIBehaviour {
    ENGINE_OBJECT(CanvasScaler, UIBehaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;
    static void DeclareFields(FieldSet<CanvasScaler>& fields);

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float weight);
    Unit PhysicalUnit() const { return _physicalUnit; }
    void SetPhysicalUnit(Unit unit);
    float FallbackScreenDPI() const { return _fallbackScreenDPI; }
    void SetFallbackScreenDPI(float dpi);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    // The scale factor these settings give on the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas; the engine does this every frame.
    void Handle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    Unit _physicalUnit = Unit::Points;
    float _fallbackScreenDPI = 96.0f;
    float _referencePixelsPerUnit = 100.0f;
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr std::array<std::pair<CanvasScaler::ScaleMode, std::string_view>, 3> values{{
        {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
        {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"},
    }};
};

template <>
struct EnumNames<CanvasScaler::ScreenMatchMode> {
    static constexpr std::array<std::pair<CanvasScaler::ScreenMatchMode, std::string_view>, 3> values{{
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
        {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"},
    }};
};

template <>
struct EnumNames<CanvasScaler::Unit> {
    static constexpr std::array<std::pair<CanvasScaler::Unit, std::string_view>, 5> values{{
        {CanvasScaler::Unit::Centimeters, "Centimeters"},
        {CanvasScaler::Unit::Millimeters, "Millimeters"},
        {CanvasScaler::Unit::Inches, "Inches"},
        {CanvasScaler::Unit::Points, "Points"},
        {CanvasScaler::Unit::Picas, "Picas"},
    }};
};

} // namespace engine
