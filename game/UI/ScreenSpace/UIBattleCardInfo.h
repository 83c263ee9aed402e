#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class BattleCard;

// The details of the dragged card: name, power, faction, base attack and the faction's bonus.
class UIBattleCardInfo : public engine::Behaviour {
    ENGINE_OBJECT(UIBattleCardInfo, engine::Behaviour)
public:
    UIBattleCardInfo() = default;
    static void DeclareFields(engine::FieldSet<UIBattleCardInfo>& fields);

    // ArgumentOutOfRangeException for a faction outside the five.
    void Show(const BattleCard& battleCard);
    void Hide();

private:
    engine::Ref<engine::Label> _headerText;
    engine::Ref<engine::Label> _descriptionText;
};

} // namespace game
