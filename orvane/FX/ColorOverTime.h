#pragma once

#include "engine/animation/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "orvane/FX/BaseOverTime.h"

namespace orvane {

// Colours its object's sprite renderer, light, UI image or text label (the first found, in that
// order) from a gradient over the cycle. Without any of them it removes itself. A text label is
// turned white when the component is made, its own colour kept as the start colour.
class ColorOverTime : public BaseOverTime {
    ENGINE_OBJECT(ColorOverTime, orvane::BaseOverTime)
public:
    ColorOverTime() = default;
    static void DeclareFields(engine::FieldSet<ColorOverTime>& fields);

    engine::Gradient Gradient;
    bool ResetColorOnDisable = true;

    // Stops the component (putting the start colour back when asked to) and leaves `color`.
    void SetConstantColor(const engine::Color& color);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnUpdate(float normalizedTime) override;

private:
    void ApplyColor(const engine::Color& color);

    engine::Ref<engine::Component> _componentUnion;
    int _typeIndex = -1;
    engine::Color _startColor;
};

} // namespace orvane
