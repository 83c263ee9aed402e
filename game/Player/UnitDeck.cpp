/*
 * Manages which units a player has cards for and which of them are equipped. Two tables carry this
 * state: the cards hold the levels, the equipped units hold the slots, and a unit can have a card
 * without a slot. Progress in the game unlocks cards up to their start level, and Initialize fills
 * free slots by category with the strongest unit available. The overloads without a level number
 * take it from the current game's player.
 */
#include "game/Player/UnitDeck.h"

#include "engine/core/Exceptions.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/SimpleUnitDeck.h"
#include "orvane/Extenders/Int64Extender.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

// When few slots are free, the earlier categories get them first.
constexpr UnitData::CategoryType CategoriesInFillOrder[] = {
    UnitData::CategoryType::Infantry, UnitData::CategoryType::Ranged, UnitData::CategoryType::Cavalry,
    UnitData::CategoryType::Magic};

// The bound is inclusive: a unit unlocked at level 3 counts as reached when the number is 3.
// Hidden units never do.
bool Reached(const UnitData& data, int levelNumberReached) {
    return !data.AlwaysHidden() && data.UnlockedAtLevelNumber() <= levelNumberReached;
}

} // namespace

UnitDeck::UnitDeck(SimpleUnitDeck& simpleDeck) {
    for (MetaCard* card : {&simpleDeck.Unit1, &simpleDeck.Unit2, &simpleDeck.Unit3, &simpleDeck.Unit4}) {
        UnitData* data = card->Data();
        if (!data) continue;
        // A new card is built because MetaCard cannot be copied; the level is passed on unclamped.
        // Entries without a unit are skipped, so later ones move up.
        _cards.Add(std::make_unique<MetaCard>(data, card->Level()));
        _equippedUnits.Add(data);
    }
}

void UnitDeck::DeclareFields(engine::FieldSet<UnitDeck>& fields) {
    fields.Add("_equippedUnits", &UnitDeck::_equippedUnits).Add("_cards", &UnitDeck::_cards);
}

// Null when the unit has no card; unlike GetMetaCard, this never creates one.
MetaCard* UnitDeck::FindCard(UnitData* data) {
    MetaCard* card = nullptr;
    return _cards.TryGetRow(data, card) ? card : nullptr;
}

IUnitMetaCard* UnitDeck::GetMetaCard(UnitData* data) {
    if (!data) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'data')");
    if (MetaCard* card = FindCard(data)) return card;
    // Level 0 is given explicitly, since a card built from the unit alone would start at level 1,
    // unlocked.
    auto card = std::make_unique<MetaCard>(data, 0);
    MetaCard* added = card.get();
    _cards.Add(std::move(card));
    return added;
}

// A unit without a card is judged by its start level, while one with a locked card gives 0.
int UnitDeck::GetLevel(UnitData* data) {
    if (MetaCard* card = FindCard(data)) return card->Level();
    return data ? data->StartLevel() : 1;
}

bool UnitDeck::TryEquip(UnitData* data, int index) {
    if (!data || !FindCard(data)) return false;
    // Equipping a unit already in the deck would only take another unit out of its slot.
    if (_equippedUnits.Contains(data)) return true;
    // Taking the old unit out first frees the slot for the new one and keeps the count within the
    // capacity.
    if (_equippedUnits.Count() >= EquippedUnitsCapacity) _equippedUnits.RemoveAt(index);
    _equippedUnits.Insert(index, data);
    return true;
}

// Asking about a unit without a card adds a locked one and returns false, as does a card at the
// top level. A null unit throws in GetMetaCard. The cast holds because GetMetaCard returns
// MetaCard objects on both of its paths.
bool UnitDeck::TryUpgrade(UnitData* data) {
    auto* card = static_cast<MetaCard*>(GetMetaCard(data));
    if (!card->IsUpgradable()) return false;
    card->SetLevel(card->Level() + 1);
    return true;
}

void UnitDeck::TryUnlockProgressionUnits() {
    Game* game = Game::Instance();
    TryUnlockProgressionUnits(game->Player()->GameLevelNumberReached(), game->Notifications().NewUnits);
}

void UnitDeck::TryUnlockProgressionUnits(int levelNumberReached, DataTable<UnitData>& newUnits) {
    for (const auto& unit : GameResources::Instance()->UnitDatas()) {
        UnitData* data = unit.Get();
        if (!data || !Reached(*data, levelNumberReached)) continue;
        auto* card = static_cast<MetaCard*>(GetMetaCard(data));
        // Has to be tested before SetLevel, which ends the locked state that marks the unit as
        // new.
        if (card->Level() == 0) newUnits.Add(data);
        // Never lowers a level: with a start level of 5, a card at 7 stays at 7 and a locked one
        // rises to 5.
        card->SetLevel(std::max(card->Level(), data->StartLevel()));
    }
}

void UnitDeck::Initialize() {
    Initialize(Game::Instance()->Player()->GameLevelNumberReached());
}

void UnitDeck::Initialize(int levelNumberReached) {
    for (UnitData::CategoryType category : CategoriesInFillOrder) {
        // Read again for each category, because the previous one may have taken a slot.
        const int equipped = _equippedUnits.Count();
        if (equipped >= EquippedUnitsCapacity) return;
        bool filled = false;
        for (int i = 0; i < equipped && !filled; ++i) {
            const UnitData* unit = _equippedUnits.At(i);
            filled = unit && unit->Category() == category;
        }
        if (filled) continue;
        UnitData* best = nullptr;
        int bestLevel = 0;
        for (const auto& unit : GameResources::Instance()->UnitDatas()) {
            UnitData* data = unit.Get();
            if (!data || data->Category() != category || !Reached(*data, levelNumberReached)) continue;
            const int level = GetLevel(data);
            // Starting from 0 rules out locked cards, and the strict comparison keeps the earlier
            // unit on a tie.
            if (level > bestLevel) {
                best = data;
                bestLevel = level;
            }
        }
        // A category with no available unit stays unfilled, and the next one is tried.
        if (!best) continue;
        _equippedUnits.Add(best);
        if (!FindCard(best)) _cards.Add(std::make_unique<MetaCard>(best));
    }
}

// Summed in 64 bits, so that large ratings saturate at the end instead of overflowing on the way.
// An equipped unit without a card adds nothing.
int UnitDeck::GetCombatPower() {
    long long total = 0;
    const int count = _equippedUnits.Count();
    for (int i = 0; i < count; ++i)
        if (MetaCard* card = FindCard(_equippedUnits.At(i))) total += card->CombatPower();
    return orvane::Int64Extender::ToIntSaturated(total);
}

} // namespace game
