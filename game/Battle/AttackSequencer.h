#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Label;
class RectTransform;
class Transform;
} // namespace engine

namespace orvane {
class AudioSourcePlus;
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
    static constexpr engine::Color XMultiplierFlashColor{1.f, 0.5f, 1.f, 1.f};
    static constexpr engine::Color SquadFlashColor{1.f, 0.318572f, 0.2311321f, 1.f};

    AttackSequencer() = default;
    static void DeclareFields(engine::FieldSet<AttackSequencer>& fields);

    // Stores the card count and activates the sequencer.
    void Initialize(int cardCount);
    float MultiplierValue() const { return _multiplierValue; }
    void SetMultiplierValue(float value);
    float XMultiplierValue() const { return _xMultiplierValue; }
    void SetXMultiplierValue(float value);
    int TotalDamageValue() const { return _totalDamageValue; }
    void SetTotalDamageValue(int value);
    engine::Label* MultiplierValueText() const { return _multiplierValueText.Get(); }
    engine::Label* XMultiplierValueText() const { return _xMultiplierValueText.Get(); }
    engine::RectTransform* XMultiplierBox() const { return _xMultiplierBoxRectTransform.Get(); }
    engine::RectTransform* MultiplierBox() const { return _multiplierBoxRectTransform.Get(); }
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
    // Fades the box's label out and slides the box out of sight along one axis.
    engine::Tween SlideOut(engine::RectTransform* box, engine::Label* label, bool alongX, float by);

    engine::Ref<engine::Transform> _unitsTransform;
    engine::Ref<AttackSquad> _squadOriginal;
    engine::Ref<engine::RectTransform> _multiplierBoxRectTransform;
    engine::Ref<engine::Label> _multiplierValueText;
    engine::Ref<engine::Label> _multiplierLabelText;
    engine::Ref<engine::RectTransform> _xMultiplierBoxRectTransform;
    engine::Ref<engine::Label> _xMultiplierValueText;
    engine::Ref<engine::Label> _xMultiplierLabelText;
    engine::Ref<orvane::AudioSourcePlus> _audioSourcePlus;
    engine::Vector3 _multiplierBoxStartPosition;
    engine::Vector3 _xMultiplierBoxStartPosition;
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
