/*
 * Runs a played hand through an attack: AddCard takes the cards one at a time, groups them into
 * squads and raises the multiplier; Execute then folds the x-multiplier into the multiplier, the
 * multiplier into each squad's value, and sends the squads out in turn. Initialize has to come
 * first, since the card count centres the row and the object is inactive until then. _squadIndex
 * marks the current squad for AddCard and UsedSquads alike. Deactivating the object runs
 * OnDisable, which puts values, boxes and squads back for the next hand.
 */
#include "game/Battle/AttackSequencer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/globalization/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/ActorFX.h"
#include "game/Battle/AttackSquad.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Extenders/RoutineHandleExtender.h"

#include <cstdio>

namespace game {

ENGINE_REGISTER_TYPE(AttackSequencer)

namespace {

constexpr float AddCardSeconds = 0.5f;
// Covers the slide and the pause after it, so it must not be shorter than SlideSeconds: the
// routine waits for the difference, here 1 - 0.5 = 0.5 s.
constexpr float MultiplierStepSeconds = 1.f;
constexpr float SquadStepSeconds = 0.5f;
constexpr float LabelFadeSeconds = 0.25f;
constexpr float SlideSeconds = 0.5f;
constexpr float XSlide = 45.f;
constexpr float MultiplierSlide = -60.f;
constexpr float CardBackSeconds = 0.25f;
constexpr float WalkFade = 0.15f;
// Equal to SquadStepSeconds, so the figures arrive just as the wait before their squad's attack
// ends.
constexpr float MoveSeconds = 0.5f;

const engine::CultureInfo& Invariant() {
    return engine::CultureInfo::InvariantCulture();
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

// Also false when there is no arena level or board; the squads then skip the attack and only put
// their cards back.
bool EnemiesLeft() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    EnemyBoard* board = level ? level->GetEnemyBoard() : nullptr;
    return board && !board->EnemyCharacters().empty();
}

} // namespace

void AttackSequencer::DeclareFields(engine::FieldSet<AttackSequencer>& fields) {
    fields.Add("_unitsTransform", &AttackSequencer::_unitsTransform)
        .Add("_squadOriginal", &AttackSequencer::_squadOriginal)
        .Add("_multiplierBoxRectTransform", &AttackSequencer::_multiplierBoxRectTransform)
        .Add("_multiplierValueText", &AttackSequencer::_multiplierValueText)
        .Add("_multiplierLabelText", &AttackSequencer::_multiplierLabelText)
        .Add("_xMultiplierBoxRectTransform", &AttackSequencer::_xMultiplierBoxRectTransform)
        .Add("_xMultiplierValueText", &AttackSequencer::_xMultiplierValueText)
        .Add("_xMultiplierLabelText", &AttackSequencer::_xMultiplierLabelText);
}

void AttackSequencer::Awake() {
    _audioSourcePlus = sceneObject()->GetComponent<orvane::AudioSourcePlus>();
    // Recorded before any slide moves the boxes, because OnDisable returns them to these points.
    if (_multiplierBoxRectTransform) _multiplierBoxStartPosition = _multiplierBoxRectTransform->Position();
    if (_xMultiplierBoxRectTransform) _xMultiplierBoxStartPosition = _xMultiplierBoxRectTransform->Position();
    if (AttackSquad* original = _squadOriginal.Get()) {
        // Read before the original is renamed, so the copies get the plain name plus _01 to _05.
        const std::string name = original->sceneObject()->Name();
        original->sceneObject()->SetName(name + "_00");
        _squads.emplace_back(original);
        for (int i = 1; i < SquadCount; ++i) {
            AttackSquad* copy = engine::Object::Instantiate(original, original->transform()->Parent(), false);
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "_%02d", i);
            copy->sceneObject()->SetName(name + suffix);
            _squads.emplace_back(copy);
        }
        for (auto& squad : _squads) {
            squad->SetSequencer(this);
            squad->sceneObject()->SetActive(false);
        }
    }
    sceneObject()->SetActive(false);
}

void AttackSequencer::OnDisable() {
    // Deactivating a squad also empties its card list, so its next card counts as a first one.
    for (auto& squad : _squads)
        if (squad) squad->sceneObject()->SetActive(false);
    _cardCount = 0;
    // Written directly, not through SetMultiplierValue, so that the reset does not pop the text.
    _multiplierValue = 1.f;
    _squadIndex = -1;
    _cardIndex = 0;
    _xMultiplierValue = 1.f;
    if (engine::RectTransform* box = _xMultiplierBoxRectTransform.Get()) {
        // A slide still running would carry the box off again, so it is killed before the position
        // is restored.
        engine::Tweens::Kill(static_cast<engine::Transform*>(box));
        box->SetPosition(_xMultiplierBoxStartPosition);
        box->sceneObject()->SetActive(false);
    }
    SetAlpha(_xMultiplierLabelText.Get(), 0.f);
    if (_multiplierValueText) _multiplierValueText->SetText("1");
    SetAlpha(_multiplierLabelText.Get(), 1.f);
    SetTotalDamageValue(0);
    if (engine::RectTransform* box = _multiplierBoxRectTransform.Get()) {
        engine::Tweens::Kill(static_cast<engine::Transform*>(box));
        box->SetPosition(_multiplierBoxStartPosition);
        box->sceneObject()->SetActive(true);
    }
}

void AttackSequencer::SetTotalDamageValue(int value) {
    if (value == _totalDamageValue) return;
    _totalDamageValue = value;
}

void AttackSequencer::Initialize(int cardCount) {
    _cardCount = cardCount;
    sceneObject()->SetActive(true);
}

void AttackSequencer::SetMultiplierValue(float value) {
    // An unchanged value causes no pop, as with the first card of a squad, which adds 0.
    if (engine::Mathf::Approximately(value, _multiplierValue)) return;
    _multiplierValue = value;
    if (engine::Label* text = _multiplierValueText.Get()) {
        // Shows at most two decimals and no trailing zeros, so 4 stays "4" and 2.5 is "2.5", with
        // a decimal point whatever the device's locale.
        text->SetText(engine::NumberFormat::Format(value, "0.##", Invariant()));
        AttackSquad::PopText(text, 2.f);
    }
}

void AttackSequencer::SetXMultiplierValue(float value) {
    if (engine::Mathf::Approximately(value, _xMultiplierValue)) return;
    // The same test decides in ExecuteRoutine whether the x-multiplier step takes place, so the
    // box is shown only when that step will use it.
    if (value > 1.f) {
        if (engine::RectTransform* box = _xMultiplierBoxRectTransform.Get())
            box->sceneObject()->SetActive(true);
        if (engine::Label* label = _xMultiplierLabelText.Get()) engine::DOFade(label, 1.f, LabelFadeSeconds);
    }
    _xMultiplierValue = value;
    if (engine::Label* text = _xMultiplierValueText.Get()) {
        text->SetText(engine::NumberFormat::Format(value, "0.0", Invariant()));
        AttackSquad::PopText(text, 2.f);
    }
}

std::vector<AttackSquad*> AttackSequencer::UsedSquads() const {
    std::vector<AttackSquad*> used;
    // Before the first card _squadIndex is -1, so the loop does not run and the list is empty.
    for (int i = 0; i <= _squadIndex && std::size_t(i) < _squads.size(); ++i)
        used.push_back(_squads[std::size_t(i)].Get());
    return used;
}

void AttackSequencer::PlayBonusSFX(int index) {
    _lastBonusPitch = 1.f + 0.1f * float(index);
    if (orvane::AudioSourcePlus* audio = _audioSourcePlus.Get()) audio->PlayRandomized(1.f, _lastBonusPitch);
}

// The box must not be null, but the label may be. The label is gone halfway through the slide, and
// InBack first pulls the box slightly the opposite way.
engine::Tween AttackSequencer::SlideOut(engine::RectTransform* box, engine::Label* label, bool alongX,
                                        float by) {
    if (label) engine::DOFade(label, 0.f, LabelFadeSeconds);
    const engine::Vector2 at = box->AnchoredPosition();
    return (alongX ? engine::DOAnchorPosX(box, at.x + by, SlideSeconds)
                   : engine::DOAnchorPosY(box, at.y + by, SlideSeconds))
        .SetEase(engine::Ease::InBack)
        .SetLink(sceneObject());
}

engine::Routine AttackSequencer::AddCard(BattleCard* battleCard) {
    AttackSquad* squad = _squadIndex >= 0 ? _squads[std::size_t(_squadIndex)].Get() : nullptr;
    // Only the current squad is compared, so cards of one category must come in a row; a category
    // that returns later opens another squad. A seventh squad makes `at` throw.
    if (!squad || squad->Category() != battleCard->Category()) {
        ++_squadIndex;
        squad = _squads.at(std::size_t(_squadIndex)).Get();
        // Cards lie 110 apart, and a shorter hand shifts by 55 for each card short of five to stay
        // centred. With 3 cards, index 0 gives 0 + 110 - 220 = -110 and index 2 gives 110; with 5
        // cards the row starts at -220.
        const float x = float(_cardIndex * 110 + (5 - _cardCount) * 55 - 220);
        squad->transform()->SetLocalPosition({x, 0, 0});
    }
    squad->AddCard(battleCard);
    ++_cardIndex;
    // The card is already in the squad, so the size counts it: the first card adds 0, the second
    // 1, the third 2. Three cards of one category take the multiplier from 1 to 4.
    SetMultiplierValue(_multiplierValue + float(squad->BattleCards().size() - 1));
    co_yield engine::Routines::WaitForSeconds(AddCardSeconds);
    co_yield battleCard->OnAttackSequencerAdd(this);
}

engine::RoutineHandle AttackSequencer::Execute(int sfxIndex) {
    return StartRoutine(ExecuteRoutine(sfxIndex));
}

engine::Routine AttackSequencer::ExecuteRoutine(int sfxIndex) {
    // Each step's change lands when its box's slide ends.
    if (_xMultiplierValue > 1) {
        if (engine::RectTransform* box = _xMultiplierBoxRectTransform.Get())
            SlideOut(box, _xMultiplierLabelText.Get(), true, XSlide);
        co_yield engine::Routines::WaitForSeconds(SlideSeconds);
        if (engine::RectTransform* box = _xMultiplierBoxRectTransform.Get())
            box->sceneObject()->SetActive(false);
        // A multiplier of 4 with an x-multiplier of 1.5 becomes 6. This must happen before the
        // squads' values are scaled below, or they would miss the x-multiplier.
        SetMultiplierValue(_multiplierValue * _xMultiplierValue);
        AttackSquad::FlashText(_multiplierValueText.Get(), XMultiplierFlashColor);
        // Incremented before use, so the pitch climbs by 0.1 a sound: with sfxIndex 2 on entry
        // this one plays at 1.3 and the first squad's at 1.4.
        PlayBonusSFX(++sfxIndex);
        engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
        co_yield engine::Routines::WaitForSeconds(MultiplierStepSeconds - SlideSeconds);
    }
    if (engine::RectTransform* box = _multiplierBoxRectTransform.Get())
        SlideOut(box, _multiplierLabelText.Get(), false, MultiplierSlide);
    co_yield engine::Routines::WaitForSeconds(SlideSeconds);
    if (engine::RectTransform* box = _multiplierBoxRectTransform.Get()) box->sceneObject()->SetActive(false);
    for (AttackSquad* squad : UsedSquads()) {
        // A multiplier of 1 leaves the value unchanged, and SetValue then neither pops nor flashes
        // the text, though the sound still plays.
        squad->SetValue(engine::Mathf::RoundToInt(_multiplierValue * float(squad->Value())), SquadFlashColor);
        PlayBonusSFX(++sfxIndex);
    }
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    co_yield engine::Routines::WaitForSeconds(MultiplierStepSeconds - SlideSeconds);
    for (AttackSquad* squad : UsedSquads()) {
        // Checked again for each squad, since an earlier one may have cleared the board.
        if (EnemiesLeft()) {
            const auto& cards = squad->BattleCards();
            const int n = int(cards.size());
            for (int j = 0; j < n; ++j) {
                UnitCharacter* figure = cards[std::size_t(j)]->GetOrSpawnUnit();
                figure->transform()->SetParent(_unitsTransform ? _unitsTransform.Get() : transform(), true);
                MoveToAttackPosition(figure, j, n);
            }
            co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
            co_yield orvane::RoutineHandleExtender::WaitUntilDone(squad->ApplyDamage());
            co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
        }
        // Has to run before the squad is deactivated, because that clears BattleCards. Squads that
        // found no enemy left come through here too.
        for (BattleCard* card : squad->BattleCards()) {
            card->UnspawnUnit();
            engine::DOMoveZ(card->transform(), -0.5f, CardBackSeconds)
                .SetRelative()
                .SetLink(card->sceneObject());
        }
        squad->sceneObject()->SetActive(false);
        co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
    }
}

void AttackSequencer::MoveToAttackPosition(UnitCharacter* unitCharacter, int index, int count) {
    const bool cavalry = unitCharacter->MetaCard()->Data()->Category() == UnitData::CategoryType::Cavalry;
    const float spacing = cavalry && count != 5 ? 1.5f : CardSpacing;
    float depth = 2.f;
    if (cavalry) depth = count >= 5 && index % 2 == 1 ? 2.f : 1.35f;
    // Centres the row on x = 0: three infantry-spaced figures stand at -1.08, 0 and 1.08. Cavalry
    // is spaced 1.5 apart except in a group of five, which keeps 1.08 and instead staggers its
    // depth 1.35, 2, 1.35, 2, 1.35.
    const engine::Vector3 position{spacing * (float(index) - float(count - 1) / 2.f), 0, depth};
    if (ActorFX* fx = unitCharacter->GetActorFX()) fx->PlayWalk(WalkFade, 1.f);
    engine::DOMove(unitCharacter->transform(), position, MoveSeconds)
        .SetEase(engine::Ease::InQuart)
        .SetLink(unitCharacter->sceneObject());
}

} // namespace game
