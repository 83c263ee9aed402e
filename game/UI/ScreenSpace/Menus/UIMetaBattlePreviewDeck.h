#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace game {

class UIUnitCard;

// The cards of the equipped units, in slot order, wherever it is placed.
class UIMetaBattlePreviewDeck : public engine::Behaviour {
    ENGINE_OBJECT(UIMetaBattlePreviewDeck, engine::Behaviour)
public:
    UIMetaBattlePreviewDeck() = default;
    static void DeclareFields(engine::FieldSet<UIMetaBattlePreviewDeck>& fields);

protected:
    void OnEnable() override;

private:
    engine::Routine RefreshRoutine();

    std::vector<engine::Ref<UIUnitCard>> _cards;
};

} // namespace game
