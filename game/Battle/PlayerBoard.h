#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/Battle/BattleDeckInfo.h"
#include "game/Battle/CustomCardDrawInfo.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class CanvasGroup;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class AttackSequencer;
class BattleCard;

// The player's side of the match: the battle deck built once, each turn's deal, the moves of
// the current card into the hand or onto the discard pile, the end of the turn, the play of
// the kept hand and the enemies' strike-back; and the player's health, shield and attack
// multiplier base for the whole match. `Animating` holds the moves and the round logic while
// cards are moved or played.
class PlayerBoard : public engine::Behaviour {
    ENGINE_OBJECT(PlayerBoard, engine::Behaviour)
public:
    static constexpr int MaxCapacity = 5;

    PlayerBoard() = default;
    static void DeclareFields(engine::FieldSet<PlayerBoard>& fields);

    engine::Transform* DeckTransform() const { return _deckTransform.Get(); }
    engine::Transform* SelectedCardTransform() const { return _selectedCardTransform.Get(); }
    engine::Transform* DiscardedCardTransform() const { return _discardedCardTransform.Get(); }
    std::span<BattleCard* const> Deck() const { return _deck; }
    // The hand and the discard pile, the card placed last first; this turn's deal in order.
    const std::vector<BattleCard*>& SelectedCards() const { return _selectedCards; }
    const std::vector<BattleCard*>& DiscardedCards() const { return _discardedCards; }
    const std::vector<BattleCard*>& DrawnCards() const { return _drawnCards; }
    AttackSequencer* GetAttackSequencer() const { return _attackSequencer.Get(); }

    int HandCapacity() const { return _handCapacity; }
    // Clamped to 1..5; shows that many slots.
    void SetHandCapacity(int value);
    int DiscardCapacity() const { return _discardCapacity; }
    void SetDiscardCapacity(int value);
    // The round override's move count, else both capacities together.
    int MoveCount() const;
    int DrawCount() const { return MoveCount(); }
    int MoveLeft() const { return _moveLeft; }
    // Clamped to 0..MoveCount.
    void SetMoveLeft(int value);
    int Health() const { return _health; }
    // Clamped to 0..MaxHealth.
    void SetHealth(int value);
    int Shield() const { return _shield; }
    // At least 0.
    void SetShield(int value);
    BattleCard* CurrentCard() const { return _currentCard; }
    bool Animating() const { return _animating; }
    int MaxHealth() const { return _maxHealth; }
    int MaxDamage() const { return _maxDamage; }
    // The forced side of the next move: true the hand, false the discard pile.
    std::optional<bool> ForcedPickHand() const { return _currentCardForcedPickHand; }

    float AttackMultiplierBase = 1.f;
    int ShieldBase = 0;
    // A level-defined deck used instead of the player's units.
    std::optional<BattleDeckInfo> CustomDeckInfo;
    std::optional<game::CustomCardDrawInfo> CustomCardDrawInfo;

    // Deals a turn.
    void DrawCards();
    // Places a card of the current deal in the hand (isDiscard false) or on the discard pile;
    // false when refused.
    bool MoveCard(BattleCard* card, bool isDiscard);
    // Sends a card back where it lies, or to the stack.
    void ResetCardPosition(BattleCard* card);
    // Plays the turn: the kept hand attacks, then the enemies strike back.
    void PlayCards();
    engine::RoutineHandle ReceiveEnemiesAttack();
    // Adds shield points without clamping; nothing for 0 or less.
    void AddShield(int value, engine::Vector2 startPosition);
    void ForcePickCurrentCard(bool discard);
    // Refreshes the HUD's buy slot.
    void RefreshUI();

    // Magic 1, Ranged 2, Cavalry 3, Infantry 4. ArgumentOutOfRangeException ("category")
    // otherwise.
    static int PlayPriority(UnitData::CategoryType category);
    // The strike of enemies of these attack powers: each power times the match's factor,
    // rounded on its own, summed, and the shield's share taken away, rounded half to even.
    static int GetStrikeDamage(const std::vector<int>& attackPowers, float scaleFactor,
                               float shieldReduction);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void InitializeDeck();
    std::vector<BattleCard*> GetDrawnCards();
    BattleCard* GetUI(BattleCard* card) const;
    void SetCurrentCard(BattleCard* card);
    void ShowSlots();
    void ClampMoveLeft();
    engine::Vector3 DeckPosition(const BattleCard* card) const;
    std::string LevelName() const;
    engine::Routine MoveRoutine(BattleCard* card, bool isDiscard);
    engine::Routine MoveCards(bool isDiscard);
    engine::Routine PlayCardsRoutine();
    engine::Routine ReceiveEnemiesAttackRoutine();
    void FlyOff(BattleCard* card);
    void UnspawnCard(BattleCard* card);
    void MoveTo(engine::Transform* transform, const engine::Vector3& position,
                const engine::Vector3& rotation, const engine::Vector3& scale, float duration,
                float overshoot, std::function<void()> onComplete = {});

    engine::Ref<AttackSequencer> _attackSequencer;
    int _handCapacity = MaxCapacity;
    int _discardCapacity = MaxCapacity;
    engine::Ref<BattleCard> _battleCardOriginal;
    engine::Ref<engine::Transform> _deckTransform;
    engine::Ref<engine::Transform> _selectedCardTransform;
    engine::Ref<engine::Transform> _discardedCardTransform;
    engine::Ref<engine::CanvasGroup> _slotsCanvasGroup;
    std::vector<engine::Ref<engine::SceneObject>> _selectedCardSlots;
    std::vector<engine::Ref<engine::SceneObject>> _discardedCardSlots;

    std::vector<BattleCard*> _selectedCards;
    std::vector<BattleCard*> _discardedCards;
    std::vector<BattleCard*> _drawnCards;
    std::vector<BattleCard*> _deck;
    int _moveLeft = 0;
    int _health = 0;
    int _shield = 0;
    BattleCard* _currentCard = nullptr;
    std::optional<bool> _currentCardForcedPickHand;
    bool _animating = false;
    int _maxHealth = 0;
    int _maxDamage = 0;
};

} // namespace game
