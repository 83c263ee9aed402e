/*
 * Builds and runs the Cards panel: deck slots on one side, a collection card cloned for each unit
 * on the other. Refresh may run many times; its first step, TryInitialize, does the one-time
 * building and subscribing as soon as the player and resources exist, and the later steps fill in
 * the current state. Two pieces of selection state drive the taps: the highlighted collection card
 * and the unit waiting to be equipped. Changing the highlight cancels the waiting unit, so a unit
 * is chosen only after the highlight has been cleared.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaUnitCards.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/Characters/UnitData.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameProfile/Notifications.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"
#include "orvane/Extenders/TweenExtender.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(UIMetaUnitCards)
using UIMetaUnitCardsScrollDrag = UIMetaUnitCards::ScrollDrag;
ENGINE_REGISTER_TYPE(UIMetaUnitCardsScrollDrag)

namespace {

GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

DataTable<UnitData>* NewUnits() {
    return Game::HasInstance() ? &Game::Instance()->Notifications().NewUnits : nullptr;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// A drag moves the cards, so an open card or a waiting choice is dropped as soon as it begins.
void UIMetaUnitCards::ScrollDrag::OnBeginDrag(engine::PointerEventData&) {
    if (UIMetaUnitCards* main = MainScript.Get()) main->ResetSelection();
}

void UIMetaUnitCards::DeclareFields(engine::FieldSet<UIMetaUnitCards>& fields) {
    fields.Add("_deckCards", &UIMetaUnitCards::_deckCards)
        .Add("_collectionHeaderText", &UIMetaUnitCards::_collectionHeaderText)
        .Add("_collectionCardOriginal", &UIMetaUnitCards::_collectionCardOriginal)
        .Add("_tabUpgradeNotification", &UIMetaUnitCards::_tabUpgradeNotification)
        .Add("_tabNewNotification", &UIMetaUnitCards::_tabNewNotification)
        .Add("_scrollRect", &UIMetaUnitCards::_scrollRect)
        .Add("_equippingDim", &UIMetaUnitCards::_equippingDim)
        .Add("_equippingArrows", &UIMetaUnitCards::_equippingArrows);
}

void UIMetaUnitCards::Awake() {
    Panel::Awake();
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->sceneObject()->AddComponent<ScrollDrag>()->MainScript = this;
}

void UIMetaUnitCards::OnEnable() {
    Panel::OnEnable();
    Refresh();
}

void UIMetaUnitCards::OnDisable() {
    Panel::OnDisable();
    if (!engine::Application::IsPlaying()) return;
    ResetSelection();
}

void UIMetaUnitCards::OnDestroy() {
    // Without a player nothing is unsubscribed, and the raw card pointers in _cardSubscriptions
    // are not followed.
    GamePlayer* player = Player();
    if (!player) return;
    if (_subscribed) player->CurrencyChanged().Unsubscribe(this, &UIMetaUnitCards::RefreshCanUpgrade);
    for (const auto& [card, token] : _cardSubscriptions)
        card->Changed().Unsubscribe(token);
    _cardSubscriptions.clear();
}

void UIMetaUnitCards::OnMetaShow() {
    if (UIMetaTabItem* tab = TabItem()) tab->SetIsLocked(false);
    Refresh();
}

void UIMetaUnitCards::Refresh() {
    // This comes first because the other steps work on the collection cards it creates. While it
    // cannot run yet, they simply find an empty collection.
    TryInitialize();
    RefreshDeck();
    RefreshCollection();
    RefreshCanUpgrade();
}

void UIMetaUnitCards::TryInitialize() {
    GamePlayer* player = Player();
    UIUnitCard* original = _collectionCardOriginal.Get();
    // The flag is set only once the player, the template and the resources are all there, so an
    // early call does nothing and a later Refresh tries again. After that a second run would clone
    // the cards and subscribe twice.
    if (_isInitialized || !player || !original || !GameResources::HasInstance()) return;
    _isInitialized = true;
    // The player exists from the hub's first showing on, not yet when the scene loads.
    player->CurrencyChanged().Subscribe(this, &UIMetaUnitCards::RefreshCanUpgrade);
    _subscribed = true;
    // An unset slot is still pushed, as null, so that a provider's position equals its slot number
    // and the CollectionIndex given below.
    _deckProviders.clear();
    for (const auto& deckCard : _deckCards)
        _deckProviders.push_back(deckCard.Get());
    for (std::size_t i = 0; i < _deckCards.size(); ++i) {
        UIUnitCard* deckCard = _deckCards[i].Get();
        if (!deckCard) continue;
        // The card gets the address of the member vector, not a copy, so later changes to the list
        // reach it. The vector must therefore stay a member of this panel.
        deckCard->Collection = &_deckProviders;
        deckCard->CollectionIndex = int(i);
        if (engine::Button* button = deckCard->CardButton())
            button->OnClick().AddListener([this, deckCard] { OnDeckCardClick(deckCard); });
    }
    engine::Transform* parent = original->transform()->Parent();
    for (const auto& unit : GameResources::Instance()->UnitDatas()) {
        if (!unit) continue;
        // Clones go under the template's own parent, and each is switched on explicitly once its
        // meta card is set.
        UIUnitCard* card = engine::Object::Instantiate(original, parent);
        _collectionCards.push_back(card);
        _collectionProviders.push_back(card);
        IUnitMetaCard* meta = player->UnitDeck().GetMetaCard(unit.Get());
        card->SetMetaCard(meta);
        card->Collection = &_collectionProviders;
        card->sceneObject()->SetActive(true);
        if (engine::Button* button = card->CardButton())
            button->OnClick().AddListener([this, card] { SetHighlightedCollectionCard(card); });
        if (ButtonPlus* choose = card->ChooseButton())
            choose->onClick().AddListener([this, card] { OnChooseCardClick(card); });
        // The token is kept beside its card because OnDestroy needs both to unsubscribe.
        // GetMetaCard must return a card for each unit here, since the result is used without a
        // check.
        _cardSubscriptions.emplace_back(meta,
                                        meta->Changed().Subscribe([this] { RefreshTabNotificationBadge(); }));
    }
}

void UIMetaUnitCards::RefreshDeck() {
    GamePlayer* player = Player();
    if (!player) return;
    auto& equipped = player->UnitDeck().EquippedUnits();
    // The smaller count guards both lists: with four units equipped and three slots, three are
    // filled. With fewer units than slots, the remaining slots keep what they show.
    const int count = std::min(equipped.Count(), int(_deckCards.size()));
    for (int i = 0; i < count; ++i)
        if (UIUnitCard* deckCard = _deckCards[std::size_t(i)].Get())
            deckCard->SetMetaCard(player->UnitDeck().GetMetaCard(equipped.At(i)));
}

void UIMetaUnitCards::RefreshCollection() {
    int unlocked = 0;
    for (const auto& card : _collectionCards) {
        // Each card is refreshed before its lock is read, so the header counts the current state.
        card->Refresh();
        if (!card->IsLocked()) ++unlocked;
    }
    // A stable sort keeps cards that compare equal in their earlier order, so they do not swap
    // places from one refresh to the next.
    std::stable_sort(_collectionCards.begin(), _collectionCards.end(),
                     [](const engine::Ref<UIUnitCard>& a, const engine::Ref<UIUnitCard>& b) {
                         return a->CompareTo(b.Get()) < 0;
                     });
    DataTable<UnitData>* newUnits = NewUnits();
    for (std::size_t i = 0; i < _collectionCards.size(); ++i) {
        UIUnitCard* card = _collectionCards[i].Get();
        card->CollectionIndex = int(i);
        // The provider list is rewritten in sorted order together with CollectionIndex; if only
        // one of them changed, a card's index would point at another unit.
        _collectionProviders[i] = card;
        // Moving each card to the end in turn leaves the siblings in sorted order: after A, B and
        // C have been moved, they stand last as A, B, C.
        card->transform()->SetAsLastSibling();
        if (!card->IsLocked() && newUnits && card->MetaCard() && newUnits->Contains(card->MetaCard()->Data()))
            card->ShowNewBadge(false);
    }
    // With 3 of 12 cards unlocked this reads "Collection: 3/12", the numbers in yellow.
    if (engine::Label* header = _collectionHeaderText.Get())
        header->SetText("Collection: <color=yellow>" + std::to_string(unlocked) + "/" +
                        std::to_string(_collectionCards.size()) + "</color>");
}

void UIMetaUnitCards::RefreshCanUpgrade() {
    for (const auto& card : _collectionCards)
        card->RefreshCanUpgrade();
    // Deck slots may be unset in the content and are checked; the collection holds only cards
    // created by TryInitialize.
    for (const auto& card : _deckCards)
        if (card) card->RefreshCanUpgrade();
    RefreshTabNotificationBadge();
}

void UIMetaUnitCards::RefreshTabNotificationBadge() {
    DataTable<UnitData>* newUnits = NewUnits();
    // New units outrank upgrades, so the two marks never show together. Runs on each currency
    // refresh, on a card's Changed event and when a new badge is cleared.
    if (newUnits && newUnits->Count() > 0) {
        SetShown(_tabNewNotification, true);
        SetShown(_tabUpgradeNotification, false);
        return;
    }
    SetShown(_tabNewNotification, false);
    const bool upgradable =
        std::any_of(_collectionCards.begin(), _collectionCards.end(),
                    [](const engine::Ref<UIUnitCard>& card) { return card->IsUpgradable(); });
    SetShown(_tabUpgradeNotification, upgradable);
}

UIUnitCard* UIMetaUnitCards::CollectionCardOf(UnitData* unit) const {
    for (const auto& card : _collectionCards)
        if (card->MetaCard() && card->MetaCard()->Data() == unit) return card.Get();
    return nullptr;
}

// Opens a card, or closes the open one when given null or that same card. With A open, tapping A
// turns its highlight off and stores null; tapping B closes A and opens B.
void UIMetaUnitCards::SetHighlightedCollectionCard(UIUnitCard* value) {
    SetEquippingUnit(nullptr);
    UIUnitCard* previous = _highlightedCollectionCard.Get();
    if (previous) previous->SetIsHighlighted(false);
    if (value == previous) value = nullptr;
    // A locked card is never highlighted. Tapped while another card is open, it only closes that
    // one; with none open, it shows its info.
    if (value && value->IsLocked()) {
        _highlightedCollectionCard = nullptr;
        if (!previous) value->OnInfoClick();
        return;
    }
    _highlightedCollectionCard = value;
    if (!value) return;
    // Opening a card counts as seeing its unit. The unit leaves the shared table of new units, and
    // the tab's mark is worked out again because this may have been the last one.
    if (value->HideNewBadge()) {
        if (DataTable<UnitData>* newUnits = NewUnits(); newUnits && value->MetaCard())
            newUnits->Remove(value->MetaCard()->Data());
        RefreshTabNotificationBadge();
    }
    value->SetIsHighlighted(true);
}

void UIMetaUnitCards::SetCardOnTop(UIUnitCard* card, bool onTop) {
    if (!card) return;
    if (engine::Button* button = card->CardButton()) button->SetInteractable(!onTop);
    // Overriding the sorting lifts the card above canvases of a lower order while its unit waits
    // for a slot; turning it off puts the card back into its parent's order.
    if (engine::Canvas* canvas = card->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(onTop);
        canvas->SetSortingOrder(onTop ? 2 : 0);
    }
}

void UIMetaUnitCards::SetEquippingUnit(UnitData* value) {
    if (value == _equippingUnit.Get()) return;
    // A unit already in a deck slot cannot be chosen again. The return comes before any change, so
    // a unit that was already waiting stays so.
    if (value)
        for (const auto& deckCard : _deckCards)
            if (deckCard && deckCard->MetaCard() && deckCard->MetaCard()->Data() == value) return;
    // The previous card is lowered while _equippingUnit still names it; after the assignment it
    // could no longer be found.
    SetCardOnTop(CollectionCardOf(_equippingUnit.Get()), false);
    _equippingUnit = value;
    SetCardOnTop(CollectionCardOf(value), value != nullptr);
    SetShown(_equippingDim, value != nullptr);
    SetShown(_equippingArrows, value != nullptr);
    for (const auto& deckCard : _deckCards)
        if (deckCard) deckCard->SetIsShaking(value != nullptr);
}

void UIMetaUnitCards::OnChooseCardClick(UIUnitCard* card) {
    // Clearing the highlight also clears the waiting unit, so it has to come before the new unit
    // is set.
    SetHighlightedCollectionCard(nullptr);
    if (card && card->MetaCard()) SetEquippingUnit(card->MetaCard()->Data());
}

void UIMetaUnitCards::OnDeckCardClick(UIUnitCard* deckCard) {
    UnitData* unit = _equippingUnit.Get();
    // With no unit waiting, a tap on a slot just opens the info of the card in it.
    if (!unit) {
        if (deckCard) deckCard->OnInfoClick();
        return;
    }
    const auto it =
        std::find_if(_deckCards.begin(), _deckCards.end(),
                     [deckCard](const engine::Ref<UIUnitCard>& c) { return c.Get() == deckCard; });
    // The slot number is the card's position in _deckCards: a tap on the third card equips into
    // index 2.
    if (it != _deckCards.end()) EquipCard(unit, int(it - _deckCards.begin()));
    SetEquippingUnit(nullptr);
}

void UIMetaUnitCards::EquipCard(UnitData* data, int index) {
    GamePlayer* player = Player();
    if (!player || !data) return;
    player->UnitDeck().TryEquip(data, index);
    // The slots are read back from the deck rather than set from data, so they show what TryEquip
    // actually did. The bounce below then plays only on a slot that holds the unit.
    RefreshDeck();
    SetHighlightedCollectionCard(nullptr);
    for (const auto& deckCard : _deckCards)
        if (deckCard && deckCard->MetaCard() && deckCard->MetaCard()->Data() == data)
            orvane::TweenExtender::DOBounceScaleShow(deckCard->transform(),
                                                     deckCard->transform()->LocalScale().x);
}

// Closes the open card and drops the waiting unit, which also restores the card order, the dim,
// the arrows and the shaking.
void UIMetaUnitCards::ResetSelection() {
    SetHighlightedCollectionCard(nullptr);
    SetEquippingUnit(nullptr);
}

} // namespace game
