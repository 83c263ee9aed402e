#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace game {

class ButtonPlus;

// The button that buys one more discard or hand slot during a draw: the discard pile while its
// capacity is not above the hand's, else the hand; hidden once both hold 5.
class UIBuySlot : public engine::Behaviour {
    ENGINE_OBJECT(UIBuySlot, engine::Behaviour)
public:
    static constexpr int FullCapacity = 5;
    static constexpr int DearCapacity = 4;

    UIBuySlot() = default;
    static void DeclareFields(engine::FieldSet<UIBuySlot>& fields);

    // Follows the board's capacities and the match's coins.
    void Refresh();
    // Bound in content. Relies on the price alone: the capacities are not checked again.
    void OnClick();
    // The price of a slot of that kind at that capacity.
    static int CostFor(bool isDiscard, int capacity);

    int Cost() const { return _cost; }
    void SetCost(int value);
    bool IsDiscard() const;
    ButtonPlus* GetButtonPlus() const { return _buttonPlus.Get(); }

private:
    engine::Ref<engine::SceneObject> _discardContainer;
    engine::Ref<engine::SceneObject> _handContainer;
    engine::Ref<engine::Label> _costText;
    engine::Ref<ButtonPlus> _buttonPlus;
    int _cost = 0;
};

} // namespace game
