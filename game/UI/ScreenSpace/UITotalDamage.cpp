/*
 * Writes a damage total into a label and lets the label shrink from an enlarged scale back to its
 * own at each Set.
 */
#include "game/UI/ScreenSpace/UITotalDamage.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "orvane/Extenders/Int32Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(UITotalDamage)

void UITotalDamage::DeclareFields(engine::FieldSet<UITotalDamage>& fields) {
    fields.Add("_valueText", &UITotalDamage::_valueText).Required();
}

void UITotalDamage::OnEnable() {
    _valueText->SetText("0");
}

void UITotalDamage::Set(int value) {
    _valueText->SetText(orvane::Int32Extender::ToSpaceCurrency(value));
    engine::Transform* text = _valueText->transform();
    // A pop still under way is finished first, so the scale read next is the resting one. Read
    // halfway, an enlarged scale would become the new resting size.
    engine::Tweens::Complete(static_cast<const engine::Transform*>(text));
    const engine::Vector3 size = text->LocalScale();
    engine::DOScale(text, size, PopDuration)
        .From(size * PopScale)
        .SetEase(engine::Ease::InQuad)
        .SetLink(_valueText->sceneObject());
}

} // namespace game
