/*
 * Formats a reward count for its label and shows or hides the whole item by that count.
 */
#include "game/UI/ScreenSpace/UIRewardsInfoItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UIRewardsInfoItem)

void UIRewardsInfoItem::DeclareFields(engine::FieldSet<UIRewardsInfoItem>& fields) {
    fields.Add("_countText", &UIRewardsInfoItem::_countText).Required();
}

std::string UIRewardsInfoItem::CountText(double value) {
    const double whole = std::trunc(value);
    const long long integer = static_cast<long long>(whole);
    // A value that survives truncation is whole. 2.4 and 2.9 both truncate to 2 and give "x2-x3";
    // 0.5 gives "x0-x1".
    if (whole == value) return "x" + std::to_string(integer);
    return "x" + std::to_string(integer) + "-x" + std::to_string(integer + 1);
}

void UIRewardsInfoItem::Set(double value) {
    if (value == 0) {
        sceneObject()->SetActive(false);
        return;
    }
    _countText->SetText(CountText(value));
    sceneObject()->SetActive(true);
}

} // namespace game
