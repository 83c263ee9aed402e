#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/Player/IUnitMetaCardProvider.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/UIUnitCard.h"

#include <utility>
#include <vector>

namespace engine {
class Label;
class ScrollRect;
} // namespace engine

namespace game {

class IUnitMetaCard;
class UnitData;

// The hub's Cards tab: the four equipped units above every unit of the game as a sorted
// collection. A card opens to upgrade or choose its unit; a chosen unit goes into the deck slot
// tapped next. The tab's marks tell of unseen new units, or else of an upgrade the gems cover.
class UIMetaUnitCards : public UIMeta::Panel, public UIUnitCard::ISelectionOwner {
    ENGINE_OBJECT(UIMetaUnitCards, UIMeta::Panel)
public:
    // Added to the scroll view: starting to drag it closes the open card.
    class ScrollDrag : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
        ENGINE_OBJECT(ScrollDrag, engine::Behaviour)
    public:
        ScrollDrag() = default;
        void OnBeginDrag(engine::PointerEventData&) override;
        void OnDrag(engine::PointerEventData&) override {}
        void OnEndDrag(engine::PointerEventData&) override {}
        engine::Ref<UIMetaUnitCards> MainScript;
    };

    UIMetaUnitCards() = default;
    static void DeclareFields(engine::FieldSet<UIMetaUnitCards>& fields);

    UIMeta::MetaPanelType Type() const override { return UIMeta::MetaPanelType::Cards; }
    void OnMetaShow() override;

    UIUnitCard* HighlightedCollectionCard() const { return _highlightedCollectionCard.Get(); }
    void SetHighlightedCollectionCard(UIUnitCard* value);
    UnitData* EquippingUnit() const { return _equippingUnit.Get(); }
    void SetEquippingUnit(UnitData* value);

    void OnChooseCardClick(UIUnitCard* card);
    void OnDeckCardClick(UIUnitCard* deckCard);
    void EquipCard(UnitData* data, int index);
    void RefreshDeck();
    void RefreshCollection();
    void RefreshCanUpgrade();
    void RefreshTabNotificationBadge();
    void Refresh();
    void TryInitialize();
    void ResetSelection() override;

    const std::vector<engine::Ref<UIUnitCard>>& CollectionCards() const { return _collectionCards; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UIUnitCard* CollectionCardOf(UnitData* unit) const;
    void SetCardOnTop(UIUnitCard* card, bool onTop);

    std::vector<engine::Ref<UIUnitCard>> _deckCards;
    engine::Ref<engine::Label> _collectionHeaderText;
    engine::Ref<UIUnitCard> _collectionCardOriginal;
    engine::Ref<engine::SceneObject> _tabUpgradeNotification;
    engine::Ref<engine::SceneObject> _tabNewNotification;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::SceneObject> _equippingDim;
    engine::Ref<engine::SceneObject> _equippingArrows;

    std::vector<engine::Ref<UIUnitCard>> _collectionCards;
    std::vector<IUnitMetaCardProvider*> _deckProviders;
    std::vector<IUnitMetaCardProvider*> _collectionProviders;
    engine::Ref<UIUnitCard> _highlightedCollectionCard;
    bool _isInitialized = false;
    engine::Ref<UnitData> _equippingUnit;
    bool _subscribed = false;
    std::vector<std::pair<IUnitMetaCard*, engine::EventToken>> _cardSubscriptions;
};

} // namespace game
