#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routines/RoutineHandle.h"
#include "game/Characters/UnitData.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace game {

class AttackSequencer;
class BattleCard;
class UnitCharacter;

// One squad of the attack: consecutive hand cards of one category, whose summed attack value
// it deals out as hits on the enemy wave.
class AttackSquad : public engine::Behaviour {
    ENGINE_OBJECT(AttackSquad, engine::Behaviour)
public:
    // A squad deals 1.5 times its value against the category it beats, 0.5 times against the
    // one that beats it.
    static constexpr float CategoryModifierRate = 0.5f;

    AttackSquad() = default;
    static void DeclareFields(engine::FieldSet<AttackSquad>& fields);

    AttackSequencer* Sequencer() const;
    void SetSequencer(AttackSequencer* sequencer);
    const std::vector<BattleCard*>& BattleCards() const { return _battleCards; }
    UnitData::CategoryType Category() const { return _category; }
    int Value() const { return _value; }
    void SetValue(int value) { SetValue(value, std::nullopt); }
    // Shows the value in short form; the text pops (from twice its size when it grew, 0.75 when
    // it shrank) and, with a flash colour, starts in it. Nothing for the value shown.
    void SetValue(int value, std::optional<engine::Color> flashColor);
    // A text's running scale tweens complete and it pops from `fromScale` back to 1 over 0.25 s.
    static void PopText(engine::Label* text, float fromScale);
    // The text starts in `color` and returns to its own over 0.25 s.
    static void FlashText(engine::Label* text, const engine::Color& color);
    engine::Label* ValueText() const { return _valueText.Get(); }
    engine::RectTransform* Box() const { return _rectTransform.Get(); }

    // The first card activates the box and gives the squad its category.
    void AddCard(BattleCard* battleCard);
    // Hits the living enemies until the value is spent or none is left; bound to the squad.
    engine::RoutineHandle ApplyDamage();
    // Magic: every enemy; else the enemies it beats, else those not beating it, else all.
    void GetPriorityTargets(std::vector<UnitCharacter*>& result) const;
    float GetDamageModifier(UnitCharacter* target) const;
    struct Hit {
        int damage;
        int spent;
    };
    // A hit of `value` with `modifier` on a target of `health`: never more than kills it.
    static Hit GetHit(float modifier, int health, int value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ApplyDamageRoutine();
    // The game camera shakes harder the more of the target's health the hit could take.
    static void ShakeCamera(float ratio);

    engine::Ref<engine::Label> _valueText;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _defaultSizeDelta;
    engine::Ref<AttackSequencer> _sequencer;
    std::vector<BattleCard*> _battleCards;
    std::vector<UnitCharacter*> _targetBuffer;
    UnitData::CategoryType _category = UnitData::CategoryType::Infantry;
    int _value = 0;
};

} // namespace game
