#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AttackSquad;
class BattleCard;
class UnitCharacter;

// Turns the played hand, ordered by category, into squads of consecutive cards of one
// category, applies the attack multiplier and the x-multiplier to them and lets them attack
// one after the other, counting the damage dealt. Inactive between attacks; deactivating it
// resets it.
class AttackSequencer : public engine::Behaviour {
    ENGINE_OBJECT(AttackSequencer, engine::Behaviour)
public:
    static constexpr float CardSpacing = 1.08f;
    static constexpr int SquadCount = 6;

    AttackSequencer() = default;
    static void DeclareFields(engine::FieldSet<AttackSequencer>& fields);

    // Stores the card count and activates the sequencer.
    void Initialize(int cardCount);
    float MultiplierValue() const { return _multiplierValue; }
    void SetMultiplierValue(float value);
    float XMultiplierValue() const { return _xMultiplierValue; }
    void SetXMultiplierValue(float value);
    int TotalDamageValue() const { return _totalDamageValue; }
    void SetTotalDamageValue(int value) { _totalDamageValue = value; }
    int CardCount() const { return _cardCount; }
    const std::vector<engine::Ref<AttackSquad>>& Squads() const { return _squads; }
    // The squads in use, in order.
    std::vector<AttackSquad*> UsedSquads() const;
    // The pitch of the last bonus sound asked for: 1 + 0.1 x index.
    float LastBonusPitch() const { return _lastBonusPitch; }
    void PlayBonusSFX(int index);

    // Puts the card in the current squad when it shares its category, else in the next one;
    // the multiplier rises by the squad's size - 1; then the card's faction bonus runs.
    engine::Routine AddCard(BattleCard* battleCard);
    // The squads attack; bound to the sequencer.
    engine::RoutineHandle Execute(int sfxIndex);
    static void MoveToAttackPosition(UnitCharacter* unitCharacter, int index, int count);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ExecuteRoutine(int sfxIndex);

    engine::Ref<engine::Transform> _unitsTransform;
    engine::Ref<AttackSquad> _squadOriginal;
    std::vector<engine::Ref<AttackSquad>> _squads;
    int _squadIndex = -1;
    int _cardIndex = 0;
    int _cardCount = 0;
    float _multiplierValue = 1.f;
    float _xMultiplierValue = 1.f;
    int _totalDamageValue = 0;
    float _lastBonusPitch = 1.f;
};

} // namespace game
