#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/Characters/UnitData.h"

#include <memory>
#include <string>

namespace engine {
class GraphicRaycaster;
class Image;
class Label;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class AttackSequencer;
class IUnitMetaCard;
class MetaCard;
class UnitCharacter;

// One card of the match, copied from the player board's card template: a unit card with a
// power from 1 to MaxPower and a faction, the figure it spawns for the attack and its faction's
// bonus when it joins the attack.
class BattleCard : public engine::Behaviour {
    ENGINE_OBJECT(BattleCard, engine::Behaviour)
public:
    static constexpr int MaxPower = 4;
    enum class GlowType { None = 0, Selected = 1, Discarded = 2 };
    static constexpr engine::Color SelectedGlowColor{0.f, 0.5171318f, 1.f, 1.f};
    static constexpr engine::Color DiscardedGlowColor{1.f, 0.f, 0.1419296f, 1.f};
    static constexpr float GlowSeconds = 0.25f;
    static constexpr float UpgradeMarkAlpha = 0.75f;
    // How long an animated perk change shakes the card before it shows the change.
    static constexpr float PerkShakeSeconds = 0.75f;

    // A faction's look of a card: the registry holds one per faction, by its value.
    struct Skin {
        engine::Ref<engine::Sprite> Background;
        engine::Color Color = engine::Color::White();
        static void DeclareFields(engine::FieldSet<Skin>& fields);
    };

    BattleCard();
    ~BattleCard() override;
    static void DeclareFields(engine::FieldSet<BattleCard>& fields);

    IUnitMetaCard* MetaCard() const { return _metaCard; }
    int Power() const { return _power; }
    UnitData::FactionType Faction() const { return _faction; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    game::UnitCharacter* UnitCharacter() const { return _unitCharacter.Get(); }
    UnitData::CategoryType Category() const;

    // Whether the card takes pointer events: its canvas's pointer-hit component is enabled.
    bool Interactable() const;
    void SetInteractable(bool value);
    // The enlarged touch area, on for the current card only.
    bool ExpandedRaycastTarget() const;
    void SetExpandedRaycastTarget(bool value);
    GlowType Glow() const { return _glowType; }
    // The hand's or the discard pile's glow fades in over 0.25 s, None fades it out; asking for
    // the glow shown does nothing.
    void SetGlow(GlowType glowType);

    // The unit card's attack power times the power.
    int AttackPower() const;
    // "{unit asset name}_{power}_{faction}".
    std::string ToString() const;

    // Fills the card and activates its object. The card does not own `metaCard`.
    void Set(IUnitMetaCard* metaCard, int power, UnitData::FactionType faction);
    // As Set, with a unit card the card owns from now on (a scripted card's).
    void Set(std::unique_ptr<game::MetaCard> metaCard, int power, UnitData::FactionType faction);
    void CopyContentFrom(const BattleCard& other);

    // The unit's figure of the card's faction, spawned from the pool behind the card on first
    // call.
    game::UnitCharacter* GetOrSpawnUnit();
    void UnspawnUnit();

    // Refused at MaxPower. Instant: the card shows the new power at once and keeps its object's
    // active state (deck cards stay hidden). Animated: Power rises at once; the card shakes and
    // shows it 0.75 s later.
    bool TryPowerUp(bool isInstant);
    // As TryPowerUp; refused for the card's own faction.
    bool TryChangeFaction(UnitData::FactionType faction, bool isInstant);

    // Pushes the content off the card at `velocity` (world units a second); it springs back
    // under the card within a second. A new push replaces the running one.
    void AddImpulse(const engine::Vector3& velocity);
    // Leans the content by (x, y) degrees about its own axes, eased in; a new value only moves
    // the target of the running lean.
    void SetTilt(const engine::Vector2& value);
    engine::Vector2 Tilt() const { return _tilt; }

    engine::Transform* ContentTransform() const { return _contentTransform.Get(); }
    engine::Image* PortraitImage() const { return _portraitImage.Get(); }
    engine::Image* GlowImage() const { return _glowImage.Get(); }
    engine::Label* PowerText() const { return _powerText.Get(); }
    engine::Label* UpgradeMarkText() const { return _upgradeMarkText.Get(); }

    // The faction bonus, run when the card joins the attack; a neutral card's ends at once.
    engine::Routine OnAttackSequencerAdd(AttackSequencer* attackSequence);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Fills the images and labels from the unit card, power and faction.
    void Refresh();
    void ApplyInstant(int power, UnitData::FactionType faction);
    engine::Routine PerkChangeRoutine();
    engine::Routine BonusShake();
    engine::Routine ImpulseRoutine(engine::Vector3 velocity);
    engine::Routine TiltRoutine();

    engine::Ref<engine::Transform> _contentTransform;
    engine::Ref<engine::Image> _categoryImage01;
    engine::Ref<engine::Image> _categoryImage02;
    engine::Ref<engine::Image> _portraitImage;
    engine::Ref<engine::Label> _powerText;
    engine::Ref<engine::Image> _factionImage;
    engine::Ref<engine::Image> _circleOutlineImage01;
    engine::Ref<engine::Image> _circleOutlineImage02;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _glowImage;
    engine::Ref<engine::SceneObject> _expandedRaycastTarget;
    engine::Ref<engine::Label> _upgradeMarkText;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;

    IUnitMetaCard* _metaCard = nullptr;
    std::unique_ptr<game::MetaCard> _ownMetaCard;
    int _power = 1;
    UnitData::FactionType _faction = UnitData::FactionType::Neutral;
    int _index = 0;
    engine::Ref<game::UnitCharacter> _unitCharacter;
    bool _interactable = true;
    GlowType _glowType = GlowType::None;
    engine::Vector2 _tilt;
    engine::RoutineHandle _impulseHandle;
    engine::RoutineHandle _tiltHandle;
};

} // namespace game
