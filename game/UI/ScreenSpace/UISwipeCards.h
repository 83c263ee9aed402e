#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace game {

class BattleCard;
class ButtonPlus;

// The swipe controls of a draw: the drag area the swipe measures against, its two flashes,
// the select and discard buttons, and the moves-left panel.
class UISwipeCards : public engine::Behaviour {
    ENGINE_OBJECT(UISwipeCards, engine::Behaviour)
public:
    enum class FlashColorType { None = 0, Selected = 1, Discarded = 2 };
    static constexpr float FlashDuration = 0.5f;
    static constexpr float PanelDuration = 0.5f;
    static constexpr float ShownY = -320.f;
    static constexpr float HiddenY = -600.f;

    UISwipeCards() = default;
    static void DeclareFields(engine::FieldSet<UISwipeCards>& fields);

    FlashColorType FlashColor() const { return _flashColor; }
    void SetFlashColor(FlashColorType value);
    engine::RectTransform* DragAreaRectTransform() const { return _dragAreaRectTransform.Get(); }

    void Show(bool isInstant);
    void Hide(bool isInstant);
    // Red below 2 moves, else green.
    void SetMoveLeft(int value);
    // Bound in content: the board's current card into the hand, or onto the discard pile;
    // without a current card nothing moves and no move is spent.
    void OnSelectedClick();
    void OnDiscardedClick();
    void RegisterBlock() { ++_blockCount; }
    void UnregisterBlock() { --_blockCount; }
    int BlockCount() const { return _blockCount; }

    // The card the buttons move: the running match's current card.
    BattleCard* CurrentCard() const;

private:
    engine::Image* FlashImage(FlashColorType type) const;
    void MoveCurrentCard(bool isDiscard);

    engine::Ref<engine::RectTransform> _dragAreaRectTransform;
    engine::Ref<engine::Image> _selectedFlash;
    engine::Ref<engine::Image> _discardedFlash;
    engine::Ref<ButtonPlus> _selectButton;
    engine::Ref<ButtonPlus> _discardButton;
    engine::Ref<engine::RectTransform> _moveLeftRectTransform;
    engine::Ref<engine::Label> _moveLeftText;
    int _blockCount = 0;
    FlashColorType _flashColor = FlashColorType::None;
};

} // namespace game
