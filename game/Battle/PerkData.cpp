/*
 * Turns perk assets into offers and carries out an applied one on the current arena's player
 * board. Weights are worked out from the board's present state, while OnDrawn rolls the rarity,
 * and for a faction change also the faction. Labels, descriptions and TryApply read that stored
 * roll, so an offer has to be drawn before it is shown or applied. The card perks collect eligible
 * deck cards into static buffers that weighing, drawing and applying share, so their content holds
 * just until the next such call.
 */
#include "game/Battle/PerkData.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/globalization/Format.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIBattleDeck.h"
#include "orvane/Extenders/ListExtender.h"
#include "orvane/Extenders/StringExtender.h"
#include "orvane/Utils/DebugUtils.h"

#include <algorithm>
#include <functional>

namespace game {

ENGINE_REGISTER_TYPE(PerkData)

namespace {

// Upper bounds on a single roll, not separate chances: Rare covers 0.4 up to 0.7. Raising the
// first bound narrows Rare and leaves Epic as it is.
constexpr float UncommonBelow = 0.4f;
constexpr float RareBelow = 0.7f;
// Weights relative to the other offers: the any-unit instance counts twice as much as the instance
// of one slot.
constexpr float AnyUnitWeight = 0.5f;
constexpr float SlotWeight = 0.25f;
// The wait before the deck screen's copies change, then the time the routine stays alive while
// they play it.
constexpr float CardChangeSeconds = 1.f;
constexpr float CardAnimationSeconds = 3.f;
// The factions a card can be given. Neutral is absent because it is the state the cards change
// from.
constexpr UnitData::FactionType NewFactions[] = {
    UnitData::FactionType::Outlaw, UnitData::FactionType::Merchant, UnitData::FactionType::Barbarian,
    UnitData::FactionType::Royal};

// Looked up on each call, so no perk holds on to a board. Callers treat none as weight 0, no
// eligible cards or a failed apply.
PlayerBoard* Board() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetPlayerBoard() : nullptr;
}

UnitData* UnitOf(BattleCard* card) {
    return card && card->MetaCard() ? card->MetaCard()->Data() : nullptr;
}

const engine::CultureInfo& Invariant() {
    return engine::CultureInfo::InvariantCulture();
}

// Works on its own copy of the text. The search resumes where the last colour was put, and it ends
// because the colour itself does not contain the mark.
std::string ReplaceBonus(std::string text) {
    static constexpr std::string_view Bonus = "#BONUS";
    for (auto at = text.find(Bonus); at != std::string::npos; at = text.find(Bonus, at))
        text.replace(at, Bonus.size(), PerkData::BonusHexColor);
    return text;
}

// Gives an empty name for a value outside the enum's name table.
std::string_view FactionName(UnitData::FactionType faction) {
    for (const auto& [value, name] : engine::EnumNames<UnitData::FactionType>::values)
        if (value == faction) return name;
    return {};
}

UIBattleDeck* DeckScreen() {
    return GameUI::HasInstance() ? GameUI::Instance()->BattleDeck() : nullptr;
}

// The board's deck cards change at once (they stay hidden); a second later the deck screen's
// copies of them play the change.
engine::Routine CardChangeRoutine(std::vector<BattleCard*>& buffer, int count,
                                  std::function<bool(BattleCard*, bool)> change) {
    // Taking the first `count` cards after a shuffle picks different cards at random; `count` must
    // not exceed the buffer's size. The pick is copied because the buffer is shared and may be
    // refilled during the waits.
    orvane::ListExtender::Shuffle(buffer);
    const std::vector<BattleCard*> changed(buffer.begin(), buffer.begin() + count);
    for (BattleCard* card : changed)
        change(card, true);
    co_yield engine::Routines::WaitForSeconds(CardChangeSeconds);
    // The screen is looked up after the wait, when it may have come or gone. A card without a copy
    // on it is passed over.
    if (UIBattleDeck* screen = DeckScreen())
        for (BattleCard* card : changed)
            if (BattleCard* copy = screen->Item(card)) change(copy, false);
    co_yield engine::Routines::WaitForSeconds(CardAnimationSeconds);
}

} // namespace

namespace {

// Picks one of three values given in order of rarity: Rare with 2, 3, 4 gives 3. A value cast from
// outside the enum reaches the throw.
template <class T>
T ByRarity(IPerk::RarityType rarity, T uncommon, T rare, T epic) {
    switch (rarity) {
    case IPerk::RarityType::Uncommon:
        return uncommon;
    case IPerk::RarityType::Rare:
        return rare;
    case IPerk::RarityType::Epic:
        return epic;
    }
    throw engine::ArgumentOutOfRangeException("Rarity");
}

} // namespace

int PerkCardCount(IPerk::RarityType rarity) {
    return ByRarity(rarity, 2, 3, 4);
}

int PerkStep(IPerk::RarityType rarity) {
    return ByRarity(rarity, 1, 2, 3);
}

float PerkHealRate(IPerk::RarityType rarity) {
    return ByRarity(rarity, 0.2f, 0.4f, 0.6f);
}

// ---- PerkData

PerkData::~PerkData() = default;

void PerkData::DeclareFields(engine::FieldSet<PerkData>& fields) {
    fields.Add("_behaviour", &PerkData::_behaviour);
}

std::vector<IPerk*> PerkData::GetPerkInstances() {
    if (!_behaviour) {
        orvane::DebugUtils::Log("Perk '" + Name() + "' has no behaviour: it offers nothing.", "PerkData",
                                engine::LogType::Error);
        return {};
    }
    return _behaviour->GetPerkInstances();
}

// ---- Behaviour

void PerkData::Behaviour::DeclareFields(engine::FieldSet<Behaviour>& fields) {
    fields.Add("_description", &Behaviour::_description);
}

void PerkData::Behaviour::OnDrawn() {
    // One roll decides, with each bound belonging to the band above it: exactly 0.4 is Rare and
    // exactly 0.7 is Epic. A new draw replaces the earlier rarity.
    const float r = engine::Random::Value();
    _rarity = r < UncommonBelow ? RarityType::Uncommon : r < RareBelow ? RarityType::Rare : RarityType::Epic;
}

// The colour mark is replaced before FormatDescription runs, so the overrides deal with their
// numbered placeholders and need not know about it.
std::string PerkData::Behaviour::GetDescription() const {
    if (_description.empty()) return std::string(KindName());
    return FormatDescription(ReplaceBonus(_description));
}

// ---- Card perks

PerkCardBehaviour::PerkCardBehaviour(const PerkCardBehaviour& other)
    : PerkData::Behaviour(other), _unknownUnitPortrait(other._unknownUnitPortrait) {}

void PerkCardBehaviour::DeclareFields(engine::FieldSet<PerkCardBehaviour>& fields) {
    fields.Inherit<PerkData::Behaviour>().Add("_unknownUnitPortrait",
                                              &PerkCardBehaviour::_unknownUnitPortrait);
}

// The copies are made on the first call and kept, so the returned pointers stay usable while this
// behaviour lives. A copy starts with index -1 and no instances, because the copy constructor
// takes over just the text and the portrait; its slot is written here. In the result this
// behaviour comes first, so slot 0 is at position 1.
std::vector<IPerk*> PerkCardBehaviour::GetPerkInstances() {
    if (!_instancesMade) {
        _instancesMade = true;
        for (int slot = 0; slot < UnitDeck::EquippedUnitsCapacity; ++slot) {
            auto instance = MakeInstance();
            instance->_index = slot;
            _instances.push_back(std::move(instance));
        }
    }
    std::vector<IPerk*> result{this};
    for (auto& instance : _instances)
        result.push_back(instance.get());
    return result;
}

// Reads the player's equipment on each call, so a slot instance follows a change of units without
// being made again.
UnitData* PerkCardBehaviour::SlotUnit() const {
    if (_index < 0 || !Game::HasInstance() || !Game::Instance()->Player()) return nullptr;
    auto& equipped = Game::Instance()->Player()->UnitDeck().EquippedUnits();
    // Fewer units than slots: this slot has none, so no card is of it.
    return _index < equipped.Count() ? equipped.At(_index) : nullptr;
}

bool PerkCardBehaviour::OfSlot(BattleCard* card) const {
    if (_index < 0) return true;
    UnitData* unit = SlotUnit();
    // The unit is tested first because an empty slot and a card without unit data both give null,
    // and would otherwise count as a match.
    return unit && UnitOf(card) == unit;
}

// The unit is shown in the faction named by PortraitFaction, so a faction offer previews the
// faction it has rolled.
engine::Sprite* PerkCardBehaviour::GetPictureForeground() const {
    if (_index < 0) return _unknownUnitPortrait.Get();
    UnitData* unit = SlotUnit();
    return unit ? unit->GetPortrait(PortraitFaction()) : nullptr;
}

// Shows the full count of the rarity, even when fewer cards are eligible: an Epic offer says 4
// with two cards to change.
std::string PerkCardBehaviour::GetPictureLabel() const {
    return engine::Format(Invariant(), "<size=50>x</size>{0}", PerkCardCount(Rarity()));
}

// The plural is a plain "s" after the titled name, so "Archer" becomes "Archers"; a slot without a
// unit gives "Units".
std::string PerkCardBehaviour::UnitsText() const {
    if (_index < 0) return "Random Units";
    UnitData* unit = SlotUnit();
    return (unit ? orvane::StringExtender::ToTitle(unit->Name(), -1) : std::string("Unit")) + "s";
}

// Eligibility is worked out again here, since the deck may have changed after the draw. True means
// the routine was handed over, not that each card accepted its change.
bool PerkCardBehaviour::TryApply() {
    std::vector<BattleCard*> eligible;
    FillEligible(eligible);
    PlayerBoard* board = Board();
    if (eligible.empty() || !board) return false;
    // The kind's shared buffer, which the routine shuffles.
    std::vector<BattleCard*>& buffer = dynamic_cast<PerkData::ChangeFactionCards*>(this)
                                           ? PerkData::ChangeFactionCards::BattleCardBuffer
                                           : PerkData::UpgradeCards::BattleCardBuffer;
    // The routine takes its list by reference and runs on after this call, so it is given the
    // static buffer and not the local list.
    buffer = std::move(eligible);
    // The rarity's count is an upper limit: Epic asks for 4, but three eligible cards give 3.
    const int count = std::min(PerkCardCount(Rarity()), int(buffer.size()));
    // The callback holds this perk, which therefore has to live until the routine has ended.
    engine::Routine routine = CardChangeRoutine(
        buffer, count, [this](BattleCard* card, bool instant) { return ChangeCard(card, instant); });
    // Without an interface the deck still changes; there is just nothing to watch.
    if (UIBattleDeck* screen = DeckScreen())
        screen->PlayAnimation(std::move(routine));
    else
        board->StartRoutine(std::move(routine));
    return true;
}

// ---- UpgradeCards

void PerkData::UpgradeCards::DeclareFields(engine::FieldSet<UpgradeCards>& fields) {
    fields.Inherit<PerkCardBehaviour>().Add("_pictureBackground", &UpgradeCards::_pictureBackground);
}

std::unique_ptr<PerkCardBehaviour> PerkData::UpgradeCards::MakeInstance() const {
    return std::make_unique<UpgradeCards>(*this);
}

// Appends in deck order without clearing, so a caller that reuses a buffer must empty it first. A
// card at maximum power is left out.
void PerkData::UpgradeCards::FillEligible(std::vector<BattleCard*>& result) const {
    if (PlayerBoard* board = Board())
        for (BattleCard* card : board->Deck())
            if (card && card->Power() < BattleCard::MaxPower && OfSlot(card)) result.push_back(card);
}

float PerkData::UpgradeCards::GetDrawWeight() const {
    // What matters is whether a card is eligible, not how many: one card gives the same weight as
    // ten.
    BattleCardBuffer.clear();
    FillEligible(BattleCardBuffer);
    if (BattleCardBuffer.empty()) return 0.f;
    return _index < 0 ? AnyUnitWeight : SlotWeight;
}

bool PerkData::UpgradeCards::ChangeCard(BattleCard* card, bool isInstant) const {
    return card->TryPowerUp(isInstant);
}

// Placeholder {0} is the card count and {1} the units text.
std::string PerkData::UpgradeCards::FormatDescription(const std::string& description) const {
    return engine::Format(Invariant(), description, PerkCardCount(Rarity()), UnitsText());
}

// ---- ChangeFactionCards

void PerkData::ChangeFactionCards::DeclareFields(engine::FieldSet<ChangeFactionCards>& fields) {
    fields.Inherit<PerkCardBehaviour>();
}

std::unique_ptr<PerkCardBehaviour> PerkData::ChangeFactionCards::MakeInstance() const {
    return std::make_unique<ChangeFactionCards>(*this);
}

// Tests the deck against one given faction: the card must be neutral, of this instance's slot, and
// its unit must have that faction available. The faction is an argument so that weighing and
// drawing can try candidates without touching the stored one. Appends, like the other overload.
void PerkData::ChangeFactionCards::FillEligible(std::vector<BattleCard*>& result,
                                                UnitData::FactionType faction) const {
    if (PlayerBoard* board = Board())
        for (BattleCard* card : board->Deck())
            if (card && card->Faction() == UnitData::FactionType::Neutral && OfSlot(card)) {
                UnitData* unit = UnitOf(card);
                if (unit && unit->IsFactionAvailable(faction)) result.push_back(card);
            }
}

// Used when applying, so it goes by the stored faction, which OnDrawn or SetFaction must have set
// before.
void PerkData::ChangeFactionCards::FillEligible(std::vector<BattleCard*>& result) const {
    // Neutral is no new faction: nothing applies.
    if (_faction != UnitData::FactionType::Neutral) FillEligible(result, _faction);
}

float PerkData::ChangeFactionCards::GetDrawWeight() const {
    // A neutral card whose unit has no portrait of any faction cannot change: it does not count.
    for (UnitData::FactionType faction : NewFactions) {
        // The first faction with an eligible card settles the weight. The stored faction is not
        // read, so an earlier draw has no influence.
        BattleCardBuffer.clear();
        FillEligible(BattleCardBuffer, faction);
        if (!BattleCardBuffer.empty()) return _index < 0 ? AnyUnitWeight : SlotWeight;
    }
    return 0.f;
}

// Each faction is listed once, however many cards could take it: with five cards open to Royal and
// one to Outlaw, both have one entry. The earlier faction is replaced even when nothing is
// eligible.
void PerkData::ChangeFactionCards::OnDrawn() {
    Behaviour::OnDrawn();
    FactionBuffer.clear();
    for (UnitData::FactionType faction : NewFactions) {
        BattleCardBuffer.clear();
        FillEligible(BattleCardBuffer, faction);
        if (!BattleCardBuffer.empty()) FactionBuffer.push_back(faction);
    }
    _faction = FactionBuffer.empty() ? UnitData::FactionType::Neutral
                                     : orvane::ListExtender::GetRandom(FactionBuffer);
}

engine::Sprite* PerkData::ChangeFactionCards::GetPictureBackground() const {
    if (!GameResources::HasInstance()) return nullptr;
    auto skins = GameResources::Instance()->CardFactionSkins();
    // The faction's value is the index of its skin, so the skins must follow the enum's order. A
    // negative value becomes huge in the cast and fails the range test too.
    const std::size_t at = std::size_t(_faction);
    return at < skins.size() ? skins[at].Background.Get() : nullptr;
}

bool PerkData::ChangeFactionCards::ChangeCard(BattleCard* card, bool isInstant) const {
    return card->TryChangeFaction(_faction, isInstant);
}

// Placeholder {2} is the faction's name, after the count and the units text.
std::string PerkData::ChangeFactionCards::FormatDescription(const std::string& description) const {
    const std::string faction(FactionName(_faction));
    return engine::Format(Invariant(), description, PerkCardCount(Rarity()), UnitsText(), faction);
}

// ---- Perks with a picture of their own

void PerkPictureBehaviour::DeclareFields(engine::FieldSet<PerkPictureBehaviour>& fields) {
    fields.Inherit<PerkData::Behaviour>().Add("_pictureBackground",
                                              &PerkPictureBehaviour::_pictureBackground);
}

// ---- IncreaseMultiplier

void PerkData::IncreaseMultiplier::DeclareFields(engine::FieldSet<IncreaseMultiplier>& fields) {
    fields.Inherit<PerkPictureBehaviour>();
}

// The weight falls as the base grows but stays above 0 while there is a board: a base of exactly 2
// gives 0.5 and exactly 4 gives 0.1.
float PerkData::IncreaseMultiplier::GetDrawWeight() const {
    PlayerBoard* board = Board();
    if (!board) return 0.f;
    if (board->AttackMultiplierBase < 2.f) return 1.f;
    if (board->AttackMultiplierBase < 4.f) return 0.5f;
    return 0.1f;
}

std::string PerkData::IncreaseMultiplier::GetPictureLabel() const {
    return engine::Format(Invariant(), "<size=50>+</size>{0}", PerkStep(Rarity()));
}

bool PerkData::IncreaseMultiplier::TryApply() {
    PlayerBoard* board = Board();
    if (!board) return false;
    // The board hands this base to the attack sequencer when a hand is played, so the rise counts
    // from the next hand to get there.
    board->AttackMultiplierBase += float(PerkStep(Rarity()));
    return true;
}

std::string PerkData::IncreaseMultiplier::FormatDescription(const std::string& description) const {
    return engine::Format(Invariant(), description, PerkStep(Rarity()));
}

// ---- Heal

void PerkData::Heal::DeclareFields(engine::FieldSet<Heal>& fields) {
    fields.Inherit<PerkPictureBehaviour>();
}

float PerkData::Heal::GetDrawWeight() const {
    PlayerBoard* board = Board();
    // A maximum of 0 is turned away before the division. For example, 50 of 80 health is 0.625 and
    // gives weight 1.
    if (!board || board->MaxHealth() <= 0) return 0.f;
    const float ratio = float(board->Health()) / float(board->MaxHealth());
    if (ratio > 0.8f) return 0.f;
    if (ratio > 0.6f) return 1.f;
    if (ratio > 0.3f) return 2.f;
    return 4.f;
}

// The rate is rounded, not cut off, because 0.2, 0.4 and 0.6 have no exact float value and a cut
// could show one percent less.
std::string PerkData::Heal::GetPictureLabel() const {
    return engine::Format(Invariant(), "{0:00}<size=50>%</size>",
                          engine::Mathf::RoundToInt(PerkHealRate(Rarity()) * 100.f));
}

bool PerkData::Heal::TryApply() {
    PlayerBoard* board = Board();
    if (!board || board->Health() >= board->MaxHealth()) return false;
    const float rate = PerkHealRate(Rarity());
    // The share is of the maximum, not of the missing health: Rare at 50 of 120 adds 48 and gives
    // 98. At 100 of 120 the sum is 148, which SetHealth limits to 120.
    board->SetHealth(board->Health() + engine::Mathf::RoundToInt(rate * float(board->MaxHealth())));
    return true;
}

// The percentage is passed as finished two-digit text, so the description needs just a plain {0}.
std::string PerkData::Heal::FormatDescription(const std::string& description) const {
    const std::string percent = engine::NumberFormat::Format(
        engine::Mathf::RoundToInt(PerkHealRate(Rarity()) * 100.f), "00", Invariant());
    return engine::Format(Invariant(), description, percent);
}

// ---- Shield

void PerkData::Shield::DeclareFields(engine::FieldSet<Shield>& fields) {
    fields.Inherit<PerkPictureBehaviour>();
}

std::string PerkData::Shield::GetPictureLabel() const {
    return engine::Format(Invariant(), "<size=50>+</size>{0}", PerkStep(Rarity()));
}

bool PerkData::Shield::TryApply() {
    PlayerBoard* board = Board();
    if (!board) return false;
    const int step = PerkStep(Rarity());
    // The base has to rise along with the shield, because the board sets the shield back to its
    // base after the enemies' turn; a raised shield alone would be lost then.
    board->ShieldBase += step;
    // The two ways differ when the shield is above its base. With base 2, shield 5 and step 1, a
    // position gives 6, while without one the shield stays 5, as the new base is 3.
    if (IPerk::ApplyPosition)
        board->AddShield(step, *IPerk::ApplyPosition);
    else if (board->Shield() < board->ShieldBase)
        board->SetShield(board->ShieldBase);
    return true;
}

std::string PerkData::Shield::FormatDescription(const std::string& description) const {
    return engine::Format(Invariant(), description, PerkStep(Rarity()));
}

} // namespace game
