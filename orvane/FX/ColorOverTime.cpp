/*
 * Awake looks for a component that has a colour and keeps three things about it: the component, an
 * index for its type and its start colour. OnUpdate evaluates the gradient and hands the result to
 * ApplyColor, which uses the index to cast the component back to its real type. OnDisable and
 * SetConstantColor write through the same path.
 */
#include "orvane/FX/ColorOverTime.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace orvane {

ENGINE_REGISTER_TYPE(ColorOverTime)

namespace {
constexpr int kSpriteRenderer = 0;
constexpr int kLight = 1;
constexpr int kImage = 100;
constexpr int kLabel = 101;
} // namespace

void ColorOverTime::DeclareFields(engine::FieldSet<ColorOverTime>& fields) {
    fields.Add("Gradient", &ColorOverTime::Gradient)
        .Add("ResetColorOnDisable", &ColorOverTime::ResetColorOnDisable);
}

void ColorOverTime::Awake() {
    engine::SceneObject* object = sceneObject();
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        // The component and the index must be set as a pair, because ApplyColor does an unchecked
        // static_cast chosen by the index alone.
        _componentUnion = sprite;
        _typeIndex = kSpriteRenderer;
        _startColor = sprite->color();
    } else if (auto* light = object->GetComponent<engine::Light>()) {
        _componentUnion = light;
        _typeIndex = kLight;
        _startColor = light->color();
    } else if (auto* image = object->GetComponent<engine::Image>()) {
        _componentUnion = image;
        _typeIndex = kImage;
        _startColor = image->color();
    } else if (auto* label = object->GetComponent<engine::Label>()) {
        _componentUnion = label;
        _typeIndex = kLabel;
        _startColor = label->color();
        // Must follow the read of the start colour, or white would be stored as the colour to
        // restore.
        label->SetColor(engine::Color::White());
    } else {
        // The base Awake is skipped here, and the index stays at -1.
        engine::Object::Destroy(this);
        return;
    }
    BaseOverTime::Awake();
}

void ColorOverTime::ApplyColor(const engine::Color& color) {
    engine::Component* target = _componentUnion.Get();
    if (!target) return;
    switch (_typeIndex) {
    case kSpriteRenderer:
        static_cast<engine::SpriteRenderer*>(target)->SetColor(color);
        break;
    case kLight:
        static_cast<engine::Light*>(target)->SetColor(color);
        break;
    case kImage:
        static_cast<engine::Image*>(target)->SetColor(color);
        break;
    case kLabel:
        static_cast<engine::Label*>(target)->SetColor(color);
        break;
    default:
        break;
    }
}

void ColorOverTime::OnUpdate(float t) {
    ApplyColor(Gradient.Evaluate(t));
}

void ColorOverTime::OnDisable() {
    if (ResetColorOnDisable) ApplyColor(_startColor);
}

void ColorOverTime::SetConstantColor(const engine::Color& color) {
    // Disabling comes first because OnDisable may write the start colour; in the other order that
    // write would replace `color`.
    SetEnabled(false);
    ApplyColor(color);
}

} // namespace orvane
