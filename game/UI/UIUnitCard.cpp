/*
 * Draws one unit's card from the meta card it follows and redraws it when that card reports a
 * change. SetMetaCard sets what depends on the unit alone, such as portrait and rarity colours,
 * then hands over to Refresh for level, lock and stats. The level and lock setters do their work
 * only on a change and call back into Refresh, so they store the new value first to end the loop.
 * The upgrade mark, upgrade button and choose button also depend on the player and have refresh
 * methods of their own. CompareTo sorts cards by the stored level and lock state.
 */
#include "game/UI/UIUnitCard.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Typewriter.h"
#include "game/Characters/UnitData.h"
#include "game/Characters/UnitDataRarityExtender.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/ButtonPlus.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/FX/RotationOverTime.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

ENGINE_REGISTER_TYPE(UIUnitCard)
ENGINE_REGISTER_METHOD(UIUnitCard, OnUpgradeClick)
ENGINE_REGISTER_METHOD(UIUnitCard, OnInfoClick)

namespace {

// Null while there is no game; callers then treat an upgrade as unaffordable or leave the control
// as it was.
GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Compares byte by byte in upper case, so "archer" equals "ARCHER". When one name begins the
// other, the shorter comes first: "Archer" before "Archers".
int CompareNamesIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast matters: a plain char may be negative, which std::toupper doesn't accept.
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// For flags false comes before true, which CompareTo uses to put cards with a drawback last.
template <class T>
int Compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// The methods below test these references before using them, so a card layout may leave any of
// them unset.
void UIUnitCard::DeclareFields(engine::FieldSet<UIUnitCard>& fields) {
    fields.Add("_canvas", &UIUnitCard::_canvas)
        .Add("_rotationOverTime", &UIUnitCard::_rotationOverTime)
        .Add("_portraitImage", &UIUnitCard::_portraitImage)
        .Add("_portraitBackgroundGradient1", &UIUnitCard::_portraitBackgroundGradient1)
        .Add("_portraitBackgroundGradient2", &UIUnitCard::_portraitBackgroundGradient2)
        .Add("_button", &UIUnitCard::_button)
        .Add("_borderImage", &UIUnitCard::_borderImage)
        .Add("_categoryIconImage", &UIUnitCard::_categoryIconImage)
        .Add("_categoryBackgroundImage", &UIUnitCard::_categoryBackgroundImage)
        .Add("_categoryBackgroundOutline", &UIUnitCard::_categoryBackgroundOutline)
        .Add("_nameText", &UIUnitCard::_nameText)
        .Add("_highlightedNameText", &UIUnitCard::_highlightedNameText)
        .Add("_newBadgeText", &UIUnitCard::_newBadgeText)
        .Add("_newBadgeTypewriter", &UIUnitCard::_newBadgeTypewriter)
        .Add("_countText", &UIUnitCard::_countText)
        .Add("_levelGroup", &UIUnitCard::_levelGroup)
        .Add("_statsGroup", &UIUnitCard::_statsGroup)
        .Add("_healthIcon", &UIUnitCard::_healthIcon)
        .Add("_attackIcon", &UIUnitCard::_attackIcon)
        .Add("_healthText", &UIUnitCard::_healthText)
        .Add("_attackText", &UIUnitCard::_attackText)
        .Add("_levelText", &UIUnitCard::_levelText)
        .Add("_smallLevelText", &UIUnitCard::_smallLevelText)
        .Add("_levelBackgroundImage", &UIUnitCard::_levelBackgroundImage)
        .Add("_upgradeMark", &UIUnitCard::_upgradeMark)
        .Add("_lockedGroup", &UIUnitCard::_lockedGroup)
        .Add("_lockedBackgroundImage", &UIUnitCard::_lockedBackgroundImage)
        .Add("_lockedText", &UIUnitCard::_lockedText)
        .Add("_canBeHighlighted", &UIUnitCard::_canBeHighlighted)
        .Add("_highlightedGroup", &UIUnitCard::_highlightedGroup)
        .Add("_highlightedBackgroundImage", &UIUnitCard::_highlightedBackgroundImage)
        .Add("_infoButtonPlus", &UIUnitCard::_infoButtonPlus)
        .Add("_upgradeButtonPlus", &UIUnitCard::_upgradeButtonPlus)
        .Add("_upgradePriceText", &UIUnitCard::_upgradePriceText)
        .Add("_chooseButtonPlus", &UIUnitCard::_chooseButtonPlus);
}

// Moves the subscription from the old card to the new one; a token of 0 means there is none. The
// handler captures this object, so the subscription has to end before the object does, which
// OnDestroy sees to.
void UIUnitCard::Follow(IUnitMetaCard* card) {
    if (_metaCard && _changedToken) _metaCard->Changed().Unsubscribe(_changedToken);
    _changedToken = 0;
    _metaCard = card;
    if (card) _changedToken = card->Changed().Subscribe([this] { OnCardChanged(); });
}

// A change that arrives while this card is inactive is dropped, not queued.
void UIUnitCard::OnCardChanged() {
    if (IsActiveAndEnabled()) Refresh();
}

// Passing the same card again redraws it without a second subscription. Null ends the subscription
// and leaves the last look in place. A card without unit data is followed but not drawn.
void UIUnitCard::SetMetaCard(IUnitMetaCard* card) {
    if (card != _metaCard) {
        Follow(card);
        if (!card) return;
    }
    if (!card) return;
    UnitData* unit = card->Data();
    if (!unit) return;
    if (engine::Image* portrait = _portraitImage.Get()) {
        portrait->SetSprite(unit->GetPortrait(UnitData::FactionType::Neutral));
        // Cavalry portraits are drawn 1.2 times as large as the others.
        const float scale = unit->Category() == UnitData::CategoryType::Cavalry ? 1.2f : 1.f;
        portrait->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.f));
    }
    if (engine::Image* icon = _categoryIconImage.Get(); icon && GameResources::HasInstance()) {
        const auto icons = GameResources::Instance()->UnitCategoryIcons();
        const auto index = static_cast<std::size_t>(unit->Category());
        // A category beyond the icon list clears the sprite instead of reading past the end.
        icon->SetSprite(index < icons.size() ? icons[index].Get() : nullptr);
    }
    const engine::Color c = UnitDataRarityExtender::GetBackgroundColor(unit->Rarity());
    // Takes only the rarity's red, green and blue; the border keeps the alpha it had.
    if (engine::Image* border = _borderImage.Get()) border->SetColor({c.r, c.g, c.b, border->color().a});
    if (engine::Outline* outline = _categoryBackgroundOutline.Get()) outline->SetEffectColor(c);
    // The rarity colour made darker by 0.2 in each channel: (0.9, 0.6, 0.5) becomes (0.7, 0.4,
    // 0.3).
    if (engine::Image* background = _categoryBackgroundImage.Get())
        background->SetColor({c.r - 0.2f, c.g - 0.2f, c.b - 0.2f, c.a});
    // The level and locked backgrounds share one alpha, that of the level background, or the
    // rarity colour's if there is no such image.
    const float levelAlpha = _levelBackgroundImage ? _levelBackgroundImage->color().a : c.a;
    if (engine::Image* level = _levelBackgroundImage.Get()) level->SetColor({c.r, c.g, c.b, levelAlpha});
    if (engine::Image* locked = _lockedBackgroundImage.Get()) locked->SetColor({c.r, c.g, c.b, levelAlpha});
    if (engine::Label* name = _nameText.Get()) name->SetText(unit->DisplayedName());
    if (engine::Label* name = _highlightedNameText.Get()) {
        name->SetText(unit->DisplayedName());
        name->SetColor(UnitDataRarityExtender::GetTextColor(unit->Rarity()));
    }
    if (engine::Button* button = _button.Get()) button->SetInteractable(!unit->AlwaysHidden());
    SetLevel(card->Level());
    Refresh();
    RefreshChooseButtonInteractability();
}

// While a meta card is followed its level wins. SetLevel(7) on a card of level 5 stores 7, but
// RefreshCanUpgrade calls Refresh, which sets 5 again.
void UIUnitCard::SetLevel(int value) {
    if (value == _level) return;
    // Stored before the refreshes below: they read it for the upgrade price, and Refresh calls
    // back into this method, which returns early once the value matches.
    _level = value;
    if (engine::Label* label = _levelText.Get()) label->SetText("Level " + std::to_string(value));
    if (engine::Label* label = _smallLevelText.Get()) label->SetText(std::to_string(value));
    RefreshCanUpgrade();
    RefreshUpgradeButton();
}

// Pulls the state from the meta card. The level goes before the lock, because unlocking writes the
// stored level into its label.
void UIUnitCard::Refresh() {
    if (!_metaCard) return;
    SetLevel(_metaCard->Level());
    SetIsLocked(!_metaCard->IsUnlocked());
    if (engine::Label* label = _healthText.Get())
        label->SetText(orvane::Int32Extender::ToShortString(_metaCard->Health(), false, true));
    if (engine::Label* label = _attackText.Get())
        label->SetText(orvane::Int32Extender::ToShortString(_metaCard->AttackPower(), false, true));
}

void UIUnitCard::SetIsLocked(bool value) {
    // The lock look depends on the meta card, so without one the state isn't even stored.
    if (value == _isLocked || !_metaCard) return;
    // Stored first for the same reason as the level: unlocking ends in RefreshCanUpgrade, which
    // comes back here through Refresh.
    _isLocked = value;
    UnitData* unit = _metaCard->Data();
    if (value) {
        if (engine::Label* label = _lockedText.Get())
            label->SetText(unit && unit->AlwaysHidden()
                               ? std::string("??")
                               : "Chapter " + std::to_string(unit ? unit->UnlockedAtChapter() : 0));
    } else if (engine::Label* label = _levelText.Get()) {
        label->SetText("Level " + std::to_string(_level));
    }
    Show(_levelGroup, !value);
    Show(_statsGroup, !value);
    Show(_lockedGroup, value);
    // Null takes the grayscale material off again on unlocking.
    if (engine::Image* portrait = _portraitImage.Get(); portrait && GameResources::HasInstance())
        portrait->SetMaterial(value ? GameResources::Instance()->UIGrayscaleMaterial() : nullptr);
    if (engine::Image* gradient = _portraitBackgroundGradient1.Get())
        gradient->SetColor(value ? LockedBackgroundGradientColor1 : DefaultBackgroundGradientColor1);
    if (engine::Image* gradient = _portraitBackgroundGradient2.Get())
        gradient->SetColor(value ? LockedBackgroundGradientColor2 : DefaultBackgroundGradientColor2);
    if (!value) RefreshCanUpgrade();
}

// The mark's own active flag is the only store of this state. A card without a mark therefore
// reports false, whatever SetIsUpgradable was given.
bool UIUnitCard::IsUpgradable() const {
    return _upgradeMark && _upgradeMark->ActiveSelf();
}

void UIUnitCard::SetIsUpgradable(bool value) {
    Show(_upgradeMark, value);
}

// Read from the rotation component in the same way, so a card without one doesn't shake.
bool UIUnitCard::IsShaking() const {
    return _rotationOverTime && _rotationOverTime->Enabled();
}

void UIUnitCard::SetIsShaking(bool value) {
    if (orvane::RotationOverTime* rotation = _rotationOverTime.Get()) rotation->SetEnabled(value);
}

void UIUnitCard::RefreshCanUpgrade() {
    if (!_metaCard) return;
    // Brings the stored level in line with the meta card before the price is looked up with it.
    Refresh();
    GamePlayer* player = Player();
    UnitData* unit = _metaCard->Data();
    // The mark needs both the meta card's consent and the gems; a balance equal to the price is
    // enough.
    SetIsUpgradable(player && unit && _metaCard->IsUpgradable() &&
                    player->GemCurrency() >= unit->GetUpgradeGemCost(_level));
}

// Shows one of two buttons. Up to level 49 it is the upgrade button with its price, greyed out
// when gems are short; from level 50 the info button takes its place.
void UIUnitCard::RefreshUpgradeButton() {
    if (!_canBeHighlighted || !_metaCard) return;
    UnitData* unit = _metaCard->Data();
    ButtonPlus* upgrade = _upgradeButtonPlus.Get();
    ButtonPlus* info = _infoButtonPlus.Get();
    if (_level >= 50) {
        if (upgrade) upgrade->sceneObject()->SetActive(false);
        if (info) info->sceneObject()->SetActive(true);
        return;
    }
    if (info) info->sceneObject()->SetActive(false);
    const int price = unit ? unit->GetUpgradeGemCost(_level) : 0;
    if (upgrade) {
        upgrade->sceneObject()->SetActive(true);
        GamePlayer* player = Player();
        upgrade->SetInteractable(player && player->GemCurrency() >= price);
    }
    if (engine::Label* label = _upgradePriceText.Get()) label->SetText(std::to_string(price));
}

// A unit already among the equipped ones can't be chosen again. Without a player the button keeps
// its last state.
void UIUnitCard::RefreshChooseButtonInteractability() {
    if (!_canBeHighlighted || !_metaCard) return;
    GamePlayer* player = Player();
    if (ButtonPlus* choose = _chooseButtonPlus.Get(); choose && player)
        choose->SetInteractable(!player->UnitDeck().EquippedUnits().Contains(_metaCard->Data()));
}

void UIUnitCard::SetIsHighlighted(bool value) {
    // A locked card ignores the call in both directions.
    if (!_canBeHighlighted || _isLocked || value == _isHighlighted) return;
    _isHighlighted = value;
    Show(_highlightedGroup, value);
    if (value) {
        // Gems and the equipped units may have changed while the group was hidden, so both buttons
        // are brought up to date as it appears.
        RefreshUpgradeButton();
        RefreshChooseButtonInteractability();
    }
    ApplyDrawOrder();
}

// A highlighted card sorts on its own with order 1, above canvases of order 0, so its larger group
// isn't covered by neighbours. Otherwise it falls back to the order of its parent canvas.
void UIUnitCard::ApplyDrawOrder() {
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(_isHighlighted);
        canvas->SetSortingOrder(_isHighlighted ? 1 : 0);
    }
}

void UIUnitCard::OnEnable() {
    ApplyDrawOrder();
}

void UIUnitCard::OnDestroy() {
    Follow(nullptr);
}

// Zero or less hides the label and leaves its old text; 3 shows "x3".
void UIUnitCard::SetCount(int value) {
    _count = value;
    if (engine::Label* label = _countText.Get()) {
        label->sceneObject()->SetActive(value > 0);
        if (value > 0) label->SetText("x" + std::to_string(value));
    }
}

void UIUnitCard::OnUpgradeClick() {
    if (!_metaCard || !_metaCard->IsUpgradable()) return;
    GamePlayer* player = Player();
    UnitData* unit = _metaCard->Data();
    if (!player || !unit) return;
    // Priced from the meta card's level, not the stored one, which may be behind.
    const int price = unit->GetUpgradeGemCost(_metaCard->Level());
    // The button's state may be a refresh old: the gems are checked again at the tap.
    if (player->GemCurrency() < price) return;
    player->SetGemCurrency(player->GemCurrency() - price);
    player->UnitDeck().TryUpgrade(unit);
    Refresh();
    // Refresh reaches this button only when the level differs from the stored one. A change event
    // during the upgrade may already have stored it, so the button is refreshed explicitly.
    RefreshUpgradeButton();

    engine::SceneObject* stats = _statsGroup.Get();
    if (!stats) return;
    // Ends feedback still running from an earlier tap. The lambda below takes the current scale as
    // the one to return to, so starting in mid-animation would leave the stats enlarged for good.
    // It finds those tweens because each has the stats object as its target.
    engine::Tweens::Complete(static_cast<const engine::SceneObject*>(stats));
    // Jumps to the enlarged scale and eases back to the scale found on entry.
    auto scaleIn = [stats](engine::Transform* target, engine::Vector3 from, engine::Ease ease) {
        const engine::Vector3 to = target->LocalScale();
        target->SetLocalScale(from);
        engine::DOScale(target, to, FeedbackDuration).SetEase(ease).SetTarget(stats).SetLink(stats);
    };
    const auto bigger = [](engine::Transform* t) { return t->LocalScale() * FeedbackScale; };
    // Stretches the height alone, so the digits grow without getting wider.
    const auto taller = [](engine::Transform* t) {
        engine::Vector3 s = t->LocalScale();
        return engine::Vector3(s.x, s.y * FeedbackScale, s.z);
    };
    for (engine::Image* icon : {_healthIcon.Get(), _attackIcon.Get()})
        if (icon) scaleIn(icon->transform(), bigger(icon->transform()), engine::Ease::OutQuad);
    for (engine::Label* label : {_healthText.Get(), _attackText.Get()})
        if (label) scaleIn(label->transform(), taller(label->transform()), engine::Ease::OutQuad);
    // InCubic starts slowly, so the level text stays large longer than the stats, whose OutQuad
    // shrinks fastest at the start.
    if (engine::Label* level = _levelText.Get())
        scaleIn(level->transform(), bigger(level->transform()), engine::Ease::InCubic);
}

// Climbs from the card's own object to the root and resets the nearest selection owner only.
// Without one the tap does nothing.
void UIUnitCard::OnInfoClick() {
    for (engine::Transform* t = transform(); t; t = t->Parent())
        for (engine::Behaviour* behaviour : t->sceneObject()->GetComponents<engine::Behaviour>())
            if (auto* owner = dynamic_cast<ISelectionOwner*>(behaviour)) {
                owner->ResetSelection();
                return;
            }
}

void UIUnitCard::ShowNewBadge(bool animate) {
    engine::Label* badge = _newBadgeText.Get();
    if (!badge) return;
    if (animate) {
        engine::Routines::Run(TypeNewBadge(), engine::RoutinePhase::EndOfFrame, sceneObject());
        return;
    }
    if (engine::Typewriter* typewriter = _newBadgeTypewriter.Get()) {
        // Turned off before the text is set, so that the text appears whole.
        typewriter->SetUseTypewriter(false);
        typewriter->SetText("NEW");
    } else {
        badge->SetText("NEW");
    }
    badge->sceneObject()->SetActive(true);
}

// Types out whatever text the label holds, unlike the direct path, which writes "NEW".
engine::Routine UIUnitCard::TypeNewBadge() {
    co_yield engine::Routines::NextFrame();
    // Fetched after the wait, since the label may be gone by the next frame.
    engine::Label* badge = _newBadgeText.Get();
    if (!badge) co_return;
    std::string text = badge->Text();
    // Emptied before the label is activated, so the full text isn't seen ahead of the typing.
    badge->SetText("");
    badge->sceneObject()->SetActive(true);
    if (engine::Typewriter* typewriter = _newBadgeTypewriter.Get()) {
        typewriter->SetUseTypewriter(true);
        typewriter->ShowText(std::move(text));
    } else {
        badge->SetText(std::move(text));
    }
}

bool UIUnitCard::HideNewBadge() {
    engine::Label* badge = _newBadgeText.Get();
    if (!badge) return false;
    // Read before hiding: the result tells the caller whether there was a badge to hide.
    const bool shown = badge->sceneObject()->ActiveSelf();
    if (engine::Typewriter* typewriter = _newBadgeTypewriter.Get()) typewriter->SetUseTypewriter(false);
    badge->sceneObject()->SetActive(false);
    return shown;
}

// A negative result puts this card first. The keys in turn are: has a meta card, unlocked, has
// unit data, not permanently hidden, chapter for locked cards, higher rarity, category, higher
// level, name.
int UIUnitCard::CompareTo(const UIUnitCard* other) const {
    IUnitMetaCard* mine = _metaCard;
    IUnitMetaCard* theirs = other ? other->_metaCard : nullptr;
    // Covers a null other too, so past this line it can be dereferenced. Two cards without a meta
    // card count as equal.
    if (!mine || !theirs) return Compare(mine == nullptr, theirs == nullptr);
    if (int c = Compare(_isLocked, other->_isLocked)) return c;
    UnitData* a = mine->Data();
    UnitData* b = theirs->Data();
    if (!a || !b) return Compare(a == nullptr, b == nullptr);
    if (int c = Compare(a->AlwaysHidden(), b->AlwaysHidden())) return c;
    // Permanently hidden units are ordered by rising rarity and by nothing else, so equal rarity
    // is a tie.
    if (a->AlwaysHidden()) return Compare(a->Rarity(), b->Rarity());
    // Both cards have the same lock state by now, so testing one is enough.
    if (_isLocked)
        if (int c = Compare(a->UnlockedAtChapter(), b->UnlockedAtChapter())) return c;
    // The arguments are swapped to sort downwards, as with the level below: levels 7 and 4 call
    // Compare(4, 7), which gives -1 and puts the 7 first.
    if (int c = Compare(b->Rarity(), a->Rarity())) return c;
    if (int c = Compare(a->Category(), b->Category())) return c;
    if (int c = Compare(other->_level, _level)) return c;
    return CompareNamesIgnoringCase(a->Name(), b->Name());
}

} // namespace game
