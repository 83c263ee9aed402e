/*
 * Play sets the text and look of the label at once and leaves the hiding to a routine it starts.
 * That routine gets only a reference to the label and no link to the Play that started it, which
 * is why overlapping calls do not cancel each other.
 */
#include "game/FX/HitValueFX.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/GraphicTweens.h"
#include "orvane/Extenders/Int32Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(HitValueFX)

void HitValueFX::DeclareFields(engine::FieldSet<HitValueFX>& fields) {
    fields.Add("_valueText", &HitValueFX::_valueText);
}

engine::Label* HitValueFX::ValueText() {
    if (!_valueText) _valueText = GetComponent<engine::Label>();
    return _valueText.Get();
}

void HitValueFX::Play(int value, Type type) {
    engine::Label* label = ValueText();
    if (label) label->SetText(orvane::Int32Extender::ToShortString(value, false, false));
    float fontSize = NormalFontSize;
    engine::Color color = engine::Color::White();
    switch (type) {
    case Type::Normal:
        break;
    case Type::Strong:
        fontSize = StrongFontSize;
        break;
    case Type::Weak:
        fontSize = WeakFontSize;
        color = WeakColor();
        break;
    default:
        throw engine::ArgumentOutOfRangeException("type");
    }
    // Checked after the switch, so an unknown type throws even when there is no label.
    if (!label) return;
    label->SetFontSize(fontSize);
    // Both colours have alpha 1, which also undoes the fade to 0 of an earlier Play.
    label->SetColor(color);
    label->SetEnableVertexGradient(type == Type::Strong);
    engine::SceneObject* object = label->sceneObject();
    object->SetActive(true);
    engine::Routines::Run(FadeAndHide(label), object);
}

engine::Routine HitValueFX::FadeAndHide(engine::Ref<engine::Label> label) {
    co_yield engine::Routines::WaitForSeconds(ShowDuration);
    // The label is looked up again after each wait, as it may have been destroyed meanwhile.
    if (engine::Label* l = label.Get()) engine::DOFade(l, 0.f, FadeDuration);
    co_yield engine::Routines::WaitForSeconds(FadeDuration);
    if (engine::Label* l = label.Get()) l->sceneObject()->SetActive(false);
}

} // namespace game
