/*
 * Turns the screen size or dpi into a scale factor and hands it to the canvas on the same object.
 * Each setter that feeds the calculation stores its value and calls Handle, which computes the
 * factor again and passes it to Canvas::SetScaleFactor, where the rectangle is resized. Screen
 * changes raise no event here; they are picked up by the next call of Handle.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(CanvasScaler)

void CanvasScaler::DeclareFields(FieldSet<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::_uiScaleMode)
        .Add("scaleFactor", &CanvasScaler::_scaleFactor)
        .Add("referenceResolution", &CanvasScaler::_referenceResolution)
        .Add("screenMatchMode", &CanvasScaler::_screenMatchMode)
        .Add("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight)
        .Add("physicalUnit", &CanvasScaler::_physicalUnit)
        .Add("fallbackScreenDPI", &CanvasScaler::_fallbackScreenDPI)
        .Add("referencePixelsPerUnit", &CanvasScaler::_referencePixelsPerUnit);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _uiScaleMode = mode;
    Handle();
}
void CanvasScaler::SetScaleFactor(float factor) {
    // Kept above zero because the canvas divides its pixel size by the factor.
    _scaleFactor = Mathf::Max(factor, 0.01f);
    Handle();
}
void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    _referenceResolution = resolution;
    Handle();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _screenMatchMode = mode;
    Handle();
}
void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    _matchWidthOrHeight = Mathf::Clamp01(weight);
    Handle();
}
void CanvasScaler::SetPhysicalUnit(Unit unit) {
    _physicalUnit = unit;
    Handle();
}
void CanvasScaler::SetFallbackScreenDPI(float dpi) {
    _fallbackScreenDPI = dpi;
    Handle();
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return _scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        const float w = float(Screen::Width());
        const float h = float(Screen::Height());
        // Without positive sizes the ratios and their logarithms are meaningless, so the interface
        // stays unscaled.
        if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f)
            return 1.0f;
        const float ratioX = w / _referenceResolution.x;
        const float ratioY = h / _referenceResolution.y;
        switch (_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at weight 0.5 give lerp(1, -1, 0.5) = 0, so scale 1, where a plain average would
            // give 1.25.
            float logWeighted = Mathf::Lerp(std::log2(ratioX), std::log2(ratioY), _matchWidthOrHeight);
            return std::exp2(logWeighted);
        }
        case ScreenMatchMode::Expand:
            // A 1600 x 600 screen with an 800 x 600 reference has ratios 2 and 1: Expand takes 1,
            // Shrink 2.
            return Mathf::Min(ratioX, ratioY);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(ratioX, ratioY);
        }
        return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
        float dpi = Screen::Dpi();
        if (dpi <= 0.0f) dpi = _fallbackScreenDPI;
        // How many of the chosen unit make an inch. At 96 dpi a point is 96 / 72 = 1.33 pixels and
        // a centimetre 96 / 2.54 = 37.8.
        float perInch = 72.0f;
        switch (_physicalUnit) {
        case Unit::Centimeters:
            perInch = 2.54f;
            break;
        case Unit::Millimeters:
            perInch = 25.4f;
            break;
        case Unit::Inches:
            perInch = 1.0f;
            break;
        case Unit::Points:
            perInch = 72.0f;
            break;
        case Unit::Picas:
            perInch = 6.0f;
            break;
        }
        return dpi / perInch;
    }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas does not drive its rectangle and a world-space one is placed by hand, so
    // neither is given a factor.
    if (!canvas || !canvas->IsRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnEnable() {
    Handle();
}

void CanvasScaler::OnDisable() {
    // Undoes the scaling, which would otherwise stay on the canvas after the scaler stops.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

} // namespace engine
