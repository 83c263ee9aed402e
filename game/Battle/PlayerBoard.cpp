/*
 * Runs the player's side of a battle in turns. Start builds the deck and the health from the unit
 * rows; DrawCards then lays out a pile whose front card is the current one, and MoveCard puts
 * cards into the hand or the discard. When MoveRoutine finds the turn over, PlayCardsRoutine sends
 * the hand through the attack sequencer, lets the enemies strike and draws again while both sides
 * stand. Start does not make the first draw itself. The routines share the card lists and
 * `_animating`, which makes MoveCard refuse input while cards are in motion.
 */
#include "game/Battle/PlayerBoard.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/BattleCardInteraction.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/MetaCard.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "orvane/Extenders/ListExtender.h"
#include "orvane/Extenders/RoutineHandleExtender.h"

#include <algorithm>
#include <cstdio>

namespace game {

ENGINE_REGISTER_TYPE(PlayerBoard)

namespace {

constexpr float SlotsFadeSeconds = 1.f;
// The height between two neighbouring cards of the draw pile.
constexpr float DeckStep = 0.125f;
constexpr float LayoutStepSeconds = 0.05f;
constexpr float CardMoveSeconds = 0.4f;
constexpr float ResetSeconds = 0.5f;
constexpr float MoveSoundDelay = 0.2f;
constexpr float FlyOffStepSeconds = 0.1f;
constexpr float SortWaitSeconds = 0.5f;
constexpr float AfterRowSeconds = 1.f;
constexpr float CardForwardSeconds = 0.25f;
// The distance between the centres of two cards in the played row.
constexpr float RowSpacing = 1.08f;
constexpr float EmptyStrikeSeconds = 0.5f;
constexpr float StrikeWaitSeconds = 0.6666667f;
constexpr float AfterStrikeSeconds = 1.f;

// None while there is no interface; the board's values change all the same and are just not shown.
UIHUD* HUD() {
    return GameUI::HasInstance() ? GameUI::Instance()->HUD() : nullptr;
}

ArenaLevel* Level() {
    return GameLevelOf<ArenaLevel>::Current();
}

// Does nothing for an item that is not in the list, which lets MoveRoutine call it on both sides
// without asking where the card was.
template <class T>
void Remove(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Contains(const std::vector<BattleCard*>& list, const BattleCard* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

} // namespace

void PlayerBoard::DeclareFields(engine::FieldSet<PlayerBoard>& fields) {
    fields.Add("_attackSequencer", &PlayerBoard::_attackSequencer)
        .Add("_handCapacity", &PlayerBoard::_handCapacity)
        .Add("_discardCapacity", &PlayerBoard::_discardCapacity)
        .Add("_battleCardOriginal", &PlayerBoard::_battleCardOriginal)
        .Add("_deckTransform", &PlayerBoard::_deckTransform)
        .Add("_selectedCardTransform", &PlayerBoard::_selectedCardTransform)
        .Add("_discardedCardTransform", &PlayerBoard::_discardedCardTransform)
        .Add("_slotsCanvasGroup", &PlayerBoard::_slotsCanvasGroup)
        .Add("_selectedCardSlots", &PlayerBoard::_selectedCardSlots)
        .Add("_discardedCardSlots", &PlayerBoard::_discardedCardSlots)
        .Add("CustomCardDrawInfo", &PlayerBoard::CustomCardDrawInfo)
        .Add("AttackMultiplierBase", &PlayerBoard::AttackMultiplierBase)
        .Add("ShieldBase", &PlayerBoard::ShieldBase);
}

// Sort keys for the played hand, lowest first: Magic, Ranged, Cavalry, Infantry. A new category
// needs a number here, or sorting a hand that holds it throws.
int PlayerBoard::PlayPriority(UnitData::CategoryType category) {
    switch (category) {
    case UnitData::CategoryType::Magic:
        return 1;
    case UnitData::CategoryType::Ranged:
        return 2;
    case UnitData::CategoryType::Cavalry:
        return 3;
    case UnitData::CategoryType::Infantry:
        return 4;
    }
    throw engine::ArgumentOutOfRangeException("category");
}

// Each attack is rounded before it is added, and the sum again after the shield. Powers 4 and 4 at
// scale 1.1 give 4 + 4 = 8, and a reduction of 0.25 leaves 6; rounding once at the end would give
// 7. ReceiveEnemiesAttackRoutine takes the same steps itself, so the two have to change together.
int PlayerBoard::GetStrikeDamage(const std::vector<int>& attackPowers, float scaleFactor,
                                 float shieldReduction) {
    int totalDamage = 0;
    for (int attackPower : attackPowers)
        totalDamage += engine::Mathf::RoundToInt(float(attackPower) * scaleFactor);
    return engine::Mathf::RoundToInt((1.f - shieldReduction) * float(totalDamage));
}

std::string PlayerBoard::LevelName() const {
    GameLevel* level = GameLevel::Current();
    return level ? level->sceneObject()->Name() : sceneObject()->Name();
}

void PlayerBoard::SetHandCapacity(int value) {
    // The new capacity is stored first because both calls below read it.
    _handCapacity = std::clamp(value, 1, MaxCapacity);
    ShowSlots();
    ClampMoveLeft();
}

void PlayerBoard::SetDiscardCapacity(int value) {
    _discardCapacity = std::clamp(value, 1, MaxCapacity);
    ShowSlots();
    ClampMoveLeft();
}

// A smaller board cannot leave more moves than it now allows.
void PlayerBoard::ClampMoveLeft() {
    // Passes the old number on and lets SetMoveLeft cut it: 5 moves with capacities of now 2 and 2
    // become 4. A larger board adds no moves in mid-turn.
    if (_moveLeft > MoveCount()) SetMoveLeft(_moveLeft);
}

// Slots are switched on and off, not created, so a capacity beyond the number of slot objects
// shows no further slot.
void PlayerBoard::ShowSlots() {
    for (std::size_t i = 0; i < _selectedCardSlots.size(); ++i)
        if (auto* slot = _selectedCardSlots[i].Get()) slot->SetActive(int(i) < _handCapacity);
    for (std::size_t i = 0; i < _discardedCardSlots.size(); ++i)
        if (auto* slot = _discardedCardSlots[i].Get()) slot->SetActive(int(i) < _discardCapacity);
}

// A round's override replaces the sum of the capacities, even when it is 0. Without one, a hand of
// 3 and a discard of 2 allow 5 moves.
int PlayerBoard::MoveCount() const {
    if (ArenaLevel* level = Level()) {
        const ArenaLevel::RoundOverrides* overrides = nullptr;
        if (level->TryGetCurrentRoundOverrides(overrides) && overrides->MoveLeft) return *overrides->MoveLeft;
    }
    return _handCapacity + _discardCapacity;
}

void PlayerBoard::SetMoveLeft(int value) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    _moveLeft = std::clamp(value, 0, std::max(MoveCount(), 0));
    if (UIHUD* hud = HUD()) hud->SetMoveLeft(_moveLeft);
}

void PlayerBoard::SetHealth(int value) {
    // The raw value is compared before it is limited. Start relies on this test by setting the
    // field to -1 first.
    if (value == _health) return;
    // Damage beyond the remaining health ends at 0 and healing ends at the maximum.
    _health = std::clamp(value, 0, std::max(_maxHealth, 0));
    if (UIHUD* hud = HUD()) hud->SetHealthValue(_health, _maxHealth);
}

void PlayerBoard::SetShield(int value) {
    if (value == _shield) return;
    // There is no upper limit, so a shield may stand above its base until the end of the turn.
    _shield = std::max(value, 0);
    if (UIHUD* hud = HUD()) hud->SetShieldValue(_shield);
}

void PlayerBoard::AddShield(int value, engine::Vector2) {
    // Can only raise the shield; lowering it goes through SetShield.
    if (value <= 0) return;
    _shield += value;
    if (UIHUD* hud = HUD()) hud->SetShieldValue(_shield);
}

// Keeps the expanded target on one card at a time: the old card loses it before the new one gets
// it. Null means that no card is waiting to be placed. Interactability is left to the callers.
void PlayerBoard::SetCurrentCard(BattleCard* card) {
    if (card == _currentCard) return;
    if (_currentCard) _currentCard->SetExpandedRaycastTarget(false);
    _currentCard = card;
    if (card) card->SetExpandedRaycastTarget(true);
}

// Locks the cards already placed, so the current one alone can answer the demand. The stored flag
// means "to the hand", the reverse of the argument: a forced discard stores false, and MoveCard
// refuses the side that equals it.
void PlayerBoard::ForcePickCurrentCard(bool discard) {
    for (BattleCard* card : _drawnCards)
        card->SetInteractable(card == _currentCard);
    _currentCardForcedPickHand = !discard;
}

void PlayerBoard::RefreshUI() {
    if (!IsActiveAndEnabled() || !GameUI::HasInstance()) return;
    if (UIHUD* hud = HUD()) hud->RefreshBuySlot();
}

void PlayerBoard::Start() {
    ShowSlots();
    // Cards found in the scene, inactive ones too, are removed at once, before InitializeDeck adds
    // copies of the template under its parent.
    for (BattleCard* card : GetComponentsInChildren<BattleCard>(true))
        if (card != _battleCardOriginal.Get()) engine::Object::DestroyImmediate(card->sceneObject());
    if (BattleCard* original = _battleCardOriginal.Get()) {
        // The template gets its interaction component before it is copied, so the deck's cards
        // have it as well.
        if (!original->GetComponent<BattleCardInteraction>())
            original->sceneObject()->AddComponent<BattleCardInteraction>();
        original->sceneObject()->SetActive(false);
    }
    InitializeDeck();
    // No valid health equals -1, so SetHealth cannot return early and the HUD receives the first
    // value. The maximum comes from InitializeDeck, which has to run before.
    _health = -1;
    SetHealth(_maxHealth);
    _shield = ShieldBase;
    if (UIHUD* hud = HUD()) hud->SetShieldValue(_shield);
}

void PlayerBoard::OnDisable() {
    // A routine that does not reach its end would leave the flag set, and MoveCard would then
    // refuse each card.
    _animating = false;
}

void PlayerBoard::InitializeDeck() {
    BattleDeckInfo info;
    // A custom deck replaces the player's equipped units completely; the two are not merged.
    if (CustomDeckInfo) {
        info = *CustomDeckInfo;
    } else if (Game::HasInstance() && Game::Instance()->Player()) {
        UnitDeck& deck = Game::Instance()->Player()->UnitDeck();
        auto& equipped = deck.EquippedUnits();
        for (int i = 0; i < equipped.Count(); ++i) {
            UnitData* data = equipped.At(i);
            if (!data) continue;
            BattleDeckInfo::Row row;
            row.MetaCard = deck.GetMetaCard(data);
            row.CreateDefaultCards();
            info.Rows.push_back(std::move(row));
        }
    }
    // The maximum is the sum of the valid rows' unit health, whatever the number of cards in them:
    // units of 30 and 45 give 75.
    _maxHealth = 0;
    BattleCard* original = _battleCardOriginal.Get();
    for (BattleDeckInfo::Row& row : info.Rows) {
        if (!row.MetaCard || !original) {
            engine::Debug::LogError("Level '" + LevelName() +
                                    "': a deck row has no unit card; it is skipped.");
            continue;
        }
        // Comes before the health is read and before the cards are set up from this unit card.
        if (auto* card = dynamic_cast<MetaCard*>(row.MetaCard)) card->TryInitialize();
        _maxHealth += row.MetaCard->Health();
        for (const BattleDeckInfo::BattleCardInfo& entry : row.BattleCardInfos) {
            // Deck cards are made once and start hidden. DrawCards shows them and UnspawnCard
            // hides them, so a card's changes carry over from turn to turn.
            BattleCard* card = engine::Object::Instantiate(original, original->transform()->Parent(), false);
            card->Set(row.MetaCard, entry.Power, entry.Faction);
            card->sceneObject()->SetName(card->ToString());
            card->SetInteractable(false);
            card->sceneObject()->SetActive(false);
            _deck.push_back(card);
        }
    }
    if (_deck.empty()) engine::Debug::LogError("Level '" + LevelName() + "': the battle deck is empty.");
}

// Picks from a copy, so the deck keeps its order and its cards whatever the picking does to its
// list. Drawn cards stay in the deck and can come again next turn.
std::vector<BattleCard*> PlayerBoard::GetDrawnCards() {
    std::vector<BattleCard*> copy = _deck;
    std::vector<BattleCard*> drawn;
    for (BattleCard* card : orvane::ListExtender::GetRandom(copy, DrawCount()))
        drawn.push_back(card);
    return drawn;
}

// Index 0 lies on top: of five cards it is 4 * 0.125 = 0.5 above the base, and index 4 is at the
// base. The drawn list and the card's index must be complete before this is called.
engine::Vector3 PlayerBoard::DeckPosition(const BattleCard* card) const {
    const engine::Vector3 base = _deckTransform ? _deckTransform->Position() : transform()->Position();
    return base + engine::Vector3(0, DeckStep * float(int(_drawnCards.size()) - 1 - card->Index()), 0);
}

void PlayerBoard::DrawCards() {
    if (UIHUD* hud = HUD()) hud->ShowSwipeCards();
    if (_slotsCanvasGroup) engine::DOFade(_slotsCanvasGroup.Get(), 1.f, SlotsFadeSeconds);
    // Each draw starts with the full number of moves, whatever was left of the last turn.
    SetMoveLeft(MoveCount());
    std::vector<BattleCard*> cards;
    // A scripted draw goes first for as long as it has entries; after that cards come at random
    // from the deck.
    if (CustomCardDrawInfo && CustomCardDrawInfo->HasNext() && _battleCardOriginal)
        cards = CustomCardDrawInfo->DrawNext(_battleCardOriginal.Get(), LevelName());
    else
        cards = GetDrawnCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        BattleCard* card = cards[i];
        // The index is the card's place in the drawn list, which must be empty when drawing
        // starts. DeckPosition and the step to the next card both depend on the match.
        card->SetIndex(int(i));
        char number[16];
        std::snprintf(number, sizeof number, "Card%02d_", int(_drawnCards.size()));
        card->sceneObject()->SetName(number + card->ToString());
        card->SetInteractable(false);
        _drawnCards.push_back(card);
    }
    if (_drawnCards.empty()) {
        // Nothing to place: the turn is over at once, an empty hand is played.
        PlayCards();
        return;
    }
    SetCurrentCard(_drawnCards.front());
    // Later cards stay locked until MoveRoutine reaches them, so the pile is worked through from
    // the top.
    _drawnCards.front()->SetInteractable(true);
    BattleCard* original = _battleCardOriginal.Get();
    // A second pass, because DeckPosition counts the drawn cards and would be wrong while the list
    // is still filling. Scale and rotation are set again as a reused card still has those of its
    // last flight.
    for (BattleCard* card : _drawnCards) {
        if (original) {
            card->transform()->SetLocalScale(original->transform()->LocalScale());
            card->transform()->SetRotation(original->transform()->Rotation());
        }
        card->transform()->SetPosition(DeckPosition(card));
        card->sceneObject()->SetActive(true);
    }
}

// Confirms that a card still belongs to this draw; none tells MoveRoutine to leave the lists
// alone.
BattleCard* PlayerBoard::GetUI(BattleCard* card) const {
    for (BattleCard* drawn : _drawnCards)
        if (drawn == card) return drawn;
    return nullptr;
}

// True means a move routine was started, false that the card was refused.
bool PlayerBoard::MoveCard(BattleCard* card, bool isDiscard) {
    if (_animating || !card) return false;
    // A card dropped on the wrong side glides back, and the demand stays in force for the next
    // try.
    if (_currentCardForcedPickHand && *_currentCardForcedPickHand == isDiscard) {
        ResetCardPosition(card);
        return false;
    }
    _currentCardForcedPickHand.reset();
    std::vector<BattleCard*>& side = isDiscard ? _discardedCards : _selectedCards;
    std::vector<BattleCard*>& other = isDiscard ? _selectedCards : _discardedCards;
    // A card dropped on its own side again costs no move; the routine just brings it to the front.
    if (Contains(side, card)) {
        StartRoutine(MoveRoutine(card, isDiscard));
        return true;
    }
    if (_moveLeft == 0) return false;
    // Tested before the card is added, so with a capacity of 3 the third card passes and the
    // fourth is refused. Both refusals come before a move is spent.
    if (int(side.size()) >= (isDiscard ? _discardCapacity : _handCapacity)) return false;
    SetMoveLeft(_moveLeft - 1);
    Remove(other, card);
    // Listed at once so that the side's size is right immediately; MoveRoutine then takes the card
    // to the front. Changing sides costs a move just like a first placement.
    side.push_back(card);
    StartRoutine(MoveRoutine(card, isDiscard));
    return true;
}

engine::Routine PlayerBoard::MoveRoutine(BattleCard* moved, bool isDiscard) {
    _animating = true;
    BattleCard* card = GetUI(moved);
    if (card) {
        // Taken out of both lists and put in front, so the card moved last has place 0 in the
        // layout and is listed once.
        Remove(_selectedCards, card);
        Remove(_discardedCards, card);
        std::vector<BattleCard*>& side = isDiscard ? _discardedCards : _selectedCards;
        side.insert(side.begin(), card);
        // Only the current card advances the pile; rearranging a card placed earlier leaves the
        // waiting card as it is.
        if (card == _currentCard) {
            const std::size_t next = std::size_t(card->Index() + 1);
            BattleCard* nextCard = next < _drawnCards.size() ? _drawnCards[next] : nullptr;
            SetCurrentCard(nextCard);
            if (nextCard) nextCard->SetInteractable(true);
        }
    }
    // The turn ends without moves, or once the pile is used up and the hand is full. With 2 of 3
    // in the hand and a move left it goes on, as a discarded card can still be fetched back. The
    // answer is kept for after the animations.
    const bool over = _moveLeft <= 0 || (!_currentCard && int(_selectedCards.size()) >= _handCapacity);
    if (over)
        for (BattleCard* drawn : _drawnCards)
            drawn->SetInteractable(false);
    co_yield engine::Routines::NextFrame();
    // Both sides are laid out again, because a card that changed sides leaves a gap in the other
    // one. The layouts run side by side, and both must end before input or play goes on.
    const engine::RoutineHandle hand = StartRoutine(MoveCards(false));
    const engine::RoutineHandle discard = StartRoutine(MoveCards(true));
    co_yield engine::Routines::WaitForSeconds(MoveSoundDelay);
    co_yield orvane::RoutineHandleExtender::WaitUntilDone(hand);
    co_yield orvane::RoutineHandleExtender::WaitUntilDone(discard);
    _animating = false;
    if (over) PlayCards();
}

engine::Routine PlayerBoard::MoveCards(bool isDiscard) {
    co_yield engine::Routines::NextFrame();
    // A copy, because the loop pauses between cards and the list may change in the meantime.
    const std::vector<BattleCard*> list = isDiscard ? _discardedCards : _selectedCards;
    engine::Transform* anchor = isDiscard ? _discardedCardTransform.Get() : _selectedCardTransform.Get();
    const engine::Vector3 origin = anchor ? anchor->Position() : transform()->Position();
    const engine::Vector3 rotation = isDiscard ? engine::Vector3(80, 0, 20) : engine::Vector3(80, 0, -20);
    const engine::Vector3 scale =
        _battleCardOriginal ? _battleCardOriginal->transform()->LocalScale() : engine::Vector3::One();
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Ref<BattleCard> card(list[i]);
        const auto glow = isDiscard ? BattleCard::GlowType::Discarded : BattleCard::GlowType::Selected;
        // Each place is 0.01 lower and 0.75 further along z than the one before: place 2 is at
        // -0.02 and 1.5. The front card stops without overshoot, the others swing past their goal.
        MoveTo(card->transform(), origin + engine::Vector3(0, -0.01f * float(i), 0.75f * float(i)), rotation,
               scale, CardMoveSeconds, i == 0 ? 0.f : 2.f, [card, glow] {
                   // Checked when the movement ends: a card that is gone or has been locked for
                   // play gets no glow.
                   if (card && card->Interactable()) card->SetGlow(glow);
               });
        co_yield engine::Routines::WaitForSeconds(LayoutStepSeconds);
    }
}

void PlayerBoard::ResetCardPosition(BattleCard* card) {
    if (!card) return;
    // A placed card goes back through MoveCard on its own side, which spends no move. A card that
    // is on neither side returns to its place in the pile.
    if (Contains(_selectedCards, card)) {
        MoveCard(card, false);
        return;
    }
    if (Contains(_discardedCards, card)) {
        MoveCard(card, true);
        return;
    }
    BattleCard* original = _battleCardOriginal.Get();
    const engine::Vector3 rotation =
        original ? original->transform()->EulerAngles() : engine::Vector3::Zero();
    const engine::Vector3 scale = original ? original->transform()->LocalScale() : engine::Vector3::One();
    MoveTo(card->transform(), DeckPosition(card), rotation, scale, ResetSeconds, 0.f);
}

void PlayerBoard::MoveTo(engine::Transform* target, const engine::Vector3& position,
                         const engine::Vector3& rotation, const engine::Vector3& scale, float duration,
                         float overshoot, std::function<void()> onComplete) {
    // Running tweens are stopped first, or two would pull the same transform towards different
    // goals.
    engine::Tweens::Kill(target);
    engine::DOMove(target, position, duration).SetEase(engine::Ease::OutBack, overshoot);
    engine::DORotate(target, rotation, duration);
    auto scaleTween = engine::DOScale(target, scale, duration);
    // Position, rotation and scale last equally long, so the end of the scale tween stands for the
    // end of the whole move.
    if (onComplete) scaleTween.OnComplete(std::move(onComplete));
}

// Returns at once and puts the card away when the turn of the tween is complete. The callback
// holds references to card and board and tests both, as either may be gone by then. The card must
// not be null.
void PlayerBoard::FlyOff(BattleCard* card) {
    engine::Ref<BattleCard> flying(card);
    engine::Ref<PlayerBoard> self(this);
    engine::Transform* target = card->transform();
    engine::Tweens::Kill(target);
    engine::DOMove(target, target->Position() + engine::Vector3(-3, 0, -3), CardMoveSeconds);
    engine::DORotate(target, engine::Vector3(90, -90, 0), CardMoveSeconds).OnComplete([flying, self] {
        if (flying && self) self->UnspawnCard(flying.Get());
    });
}

void PlayerBoard::UnspawnCard(BattleCard* card) {
    // Deck cards are hidden for later draws and lose the number prefix DrawCards gave their name.
    // A card from outside the deck, such as a scripted one, is destroyed.
    if (std::find(_deck.begin(), _deck.end(), card) != _deck.end()) {
        card->sceneObject()->SetActive(false);
        card->sceneObject()->SetName(card->ToString());
        return;
    }
    engine::Object::Destroy(card->sceneObject());
}

void PlayerBoard::PlayCards() {
    StartRoutine(PlayCardsRoutine());
}

engine::Routine PlayerBoard::PlayCardsRoutine() {
    // Set again because MoveRoutine clears the flag just before it starts play.
    _animating = true;
    if (UIHUD* hud = HUD()) hud->HideSwipeCards();
    if (_slotsCanvasGroup) engine::DOFade(_slotsCanvasGroup.Get(), 0.f, SlotsFadeSeconds);
    for (BattleCard* card : _drawnCards) {
        // Locking comes first, so a layout tween that ends later finds the card locked and does
        // not light it again.
        card->SetInteractable(false);
        card->SetGlow(BattleCard::GlowType::None);
    }
    for (BattleCard* card : std::vector<BattleCard*>(_discardedCards)) {
        FlyOff(card);
        co_yield engine::Routines::WaitForSeconds(FlyOffStepSeconds);
    }
    // Cards are placed in pile order, so those from the current one on are still unplaced and
    // leave too: with five drawn and index 3 current, cards 3 and 4 fly off.
    if (_currentCard) {
        const std::vector<BattleCard*> drawn = _drawnCards;
        for (std::size_t i = std::size_t(_currentCard->Index()); i < drawn.size(); ++i) {
            FlyOff(drawn[i]);
            co_yield engine::Routines::WaitForSeconds(FlyOffStepSeconds);
        }
    }
    // Done after the current card's index has been used. The drawn list has to be empty for the
    // next draw; cards still in flight are put away by their own callbacks.
    SetCurrentCard(nullptr);
    _discardedCards.clear();
    _drawnCards.clear();

    const int n = int(_selectedCards.size());
    const engine::Vector3 scale =
        _battleCardOriginal ? _battleCardOriginal->transform()->LocalScale() : engine::Vector3::One();
    const engine::Vector3 anchor =
        _selectedCardTransform ? _selectedCardTransform->Position() : transform()->Position();
    // Gathers the hand into one pile, first card on top: three cards lie at 0.04, 0.02 and 0 above
    // the anchor.
    for (int a = 0; a < n; ++a) {
        engine::Vector3 position = anchor;
        position.z = 0;
        position.y += 0.02f * float(n - 1 - a);
        MoveTo(_selectedCards[std::size_t(a)]->transform(), position, {90, 0, 0}, scale, CardMoveSeconds,
               0.f);
    }
    // Sorts a copy by play order. std::sort promises no order among cards of the same category.
    std::vector<BattleCard*> ordered = _selectedCards;
    std::sort(ordered.begin(), ordered.end(), [](BattleCard* a, BattleCard* b) {
        return PlayPriority(a->Category()) < PlayPriority(b->Category());
    });
    co_yield engine::Routines::WaitForSeconds(SortWaitSeconds);
    // From here on a card's index is its place in the row, no longer its place in the draw.
    for (int i = 0; i < n; ++i)
        ordered[std::size_t(i)]->SetIndex(i);
    for (int i = 0; i < n; ++i) {
        // Centres the row on x = 0: three cards stand at -1.08, 0 and 1.08, two at -0.54 and 0.54.
        MoveTo(ordered[std::size_t(i)]->transform(),
               {RowSpacing * float(i) - RowSpacing / 2 * float(n - 1), 0, -0.75f}, {90, 0, 0}, scale,
               CardMoveSeconds, 0.f);
        co_yield engine::Routines::WaitForSeconds(FlyOffStepSeconds);
    }
    if (n > 0) co_yield engine::Routines::WaitForSeconds(AfterRowSeconds);

    AttackSequencer* sequencer = _attackSequencer.Get();
    // An empty hand or a board without a sequencer skips the attack, but the enemies still strike
    // below.
    if (n > 0 && sequencer) {
        sequencer->Initialize(n);
        sequencer->SetMultiplierValue(AttackMultiplierBase);
        UnitData::CategoryType previous = ordered.front()->Category();
        int sfxIndex = -1;
        for (BattleCard* card : ordered) {
            // Rises for each card of the same category as the one before it. The first is compared
            // with itself, so it starts at 0: Magic, Magic, Ranged, Ranged gives 0, 1, 1, 2.
            if (card->Category() == previous) ++sfxIndex;
            previous = card->Category();
            sequencer->PlayBonusSFX(sfxIndex);
            // Steps forward from where the card stands, so the row must have come to rest, which
            // the wait after laying it out allows for.
            engine::DOMove(card->transform(), card->transform()->Position() + engine::Vector3(0, 0, 0.5f),
                           CardForwardSeconds);
            // Waits for each card before the next, so the sequencer receives them in play order.
            co_yield sequencer->AddCard(card);
        }
        co_yield orvane::RoutineHandleExtender::WaitUntilDone(sequencer->Execute(sfxIndex));
        // Read after the attack has finished; keeps the largest total of a single turn, not a sum
        // over turns.
        _maxDamage = std::max(_maxDamage, sequencer->TotalDamageValue());
    }
    for (BattleCard* card : ordered) {
        FlyOff(card);
        co_yield engine::Routines::WaitForSeconds(FlyOffStepSeconds);
    }
    _selectedCards.clear();
    if (sequencer) sequencer->sceneObject()->SetActive(false);
    // The strike has to end before the shield is reset, or it would be met with the base shield
    // instead of the current one.
    co_yield orvane::RoutineHandleExtender::WaitUntilDone(ReceiveEnemiesAttack());

    // A shield above its base therefore lasts for one strike, and one below it is filled up again.
    SetShield(ShieldBase);
    _animating = false;
    ArenaLevel* level = Level();
    EnemyBoard* enemies = level ? level->GetEnemyBoard() : nullptr;
    // With no health or no enemies left, the routine ends here and no new turn begins.
    if (_health > 0 && enemies && !enemies->EnemyCharacters().empty()) DrawCards();
}

engine::RoutineHandle PlayerBoard::ReceiveEnemiesAttack() {
    return StartRoutine(ReceiveEnemiesAttackRoutine());
}

engine::Routine PlayerBoard::ReceiveEnemiesAttackRoutine() {
    ArenaLevel* level = Level();
    EnemyBoard* board = level ? level->GetEnemyBoard() : nullptr;
    // Without enemies there is a short pause and no damage.
    if (!board || board->EnemyCharacters().empty()) {
        co_yield engine::Routines::WaitForSeconds(EmptyStrikeSeconds);
        co_return;
    }
    const float scaleFactor = level->ScaleFactor();
    int totalDamage = 0;
    // The attack powers are summed before the wait, while the shield is read after it and counts
    // as it stands at the moment of impact.
    for (UnitCharacter* enemy : board->EnemyCharacters())
        totalDamage += engine::Mathf::RoundToInt(float(enemy->MetaCard()->AttackPower()) * scaleFactor);
    co_yield engine::Routines::WaitForSeconds(StrikeWaitSeconds);
    // Without game resources there is no reduction and the full damage lands.
    const float reduction = GameResources::HasInstance()
                                ? GameResources::Instance()->ShieldDamageReduction().Evaluate(float(_shield))
                                : 0.f;
    // A reduction of 0.25 on 8 damage takes 6 health; SetHealth stops the loss at 0.
    const int damage = engine::Mathf::RoundToInt((1.f - reduction) * float(totalDamage));
    SetHealth(_health - damage);
    engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
    // Holds back the waiting play routine, so the shield reset and the next draw come after the
    // strike has been seen.
    co_yield engine::Routines::WaitForSeconds(AfterStrikeSeconds);
}

} // namespace game
