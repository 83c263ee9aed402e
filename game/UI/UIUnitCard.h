#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "game/Player/IUnitMetaCardProvider.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class Outline;
class SceneObject;
class Typewriter;
} // namespace engine

namespace orvane {
class RotationOverTime;
}

namespace game {

class ButtonPlus;
class IUnitMetaCard;

// The card widget of one owned unit card: portrait, name, category, rarity colours, level and
// stats, or a lock with the chapter that opens it. A widget that can be opened (the collection's)
// also carries an upgrade button with its gem price, a choose button and an info button. It
// follows its card: a level change refreshes it.
class UIUnitCard : public engine::Behaviour, public IUnitMetaCardProvider {
    ENGINE_OBJECT(UIUnitCard, engine::Behaviour)
public:
    // What the info button's "ResetSelection" message reaches: the first component up the
    // parent chain (the card's own object included) that answers it.
    class ISelectionOwner {
    public:
        virtual ~ISelectionOwner() = default;
        virtual void ResetSelection() = 0;
    };

    static constexpr engine::Color LockedBackgroundGradientColor1{0.530126f, 0.532663f, 0.537736f, 1.f};
    static constexpr engine::Color LockedBackgroundGradientColor2{0.811321f, 0.811321f, 0.811321f, 1.f};
    static constexpr engine::Color DefaultBackgroundGradientColor1{0.34434f, 0.751488f, 1.f, 1.f};
    static constexpr engine::Color DefaultBackgroundGradientColor2{0.919811f, 0.978898f, 1.f, 1.f};
    static constexpr float FeedbackScale = 1.3f;
    static constexpr float FeedbackDuration = 0.5f;

    UIUnitCard() = default;
    static void DeclareFields(engine::FieldSet<UIUnitCard>& fields);

    IUnitMetaCard* MetaCard() override { return _metaCard; }
    void SetMetaCard(IUnitMetaCard* card);
    int Level() const { return _level; }
    bool IsLocked() const { return _isLocked; }
    bool IsHighlighted() const { return _isHighlighted; }
    void SetIsHighlighted(bool value);
    bool IsUpgradable() const;
    void SetIsUpgradable(bool value);
    bool IsShaking() const;
    void SetIsShaking(bool value);
    int Count() const { return _count; }
    void SetCount(int value);
    int CollectionIndex = 0;
    std::vector<IUnitMetaCardProvider*>* Collection = nullptr;

    // The button covering the card, and the choose button of a widget that can be opened.
    engine::Button* CardButton() const { return _button.Get(); }
    ButtonPlus* ChooseButton() const { return _chooseButtonPlus.Get(); }

    void Refresh();
    void RefreshCanUpgrade();
    void RefreshUpgradeButton();
    void RefreshChooseButtonInteractability();

    // Bound to the upgrade and info buttons.
    void OnUpgradeClick();
    void OnInfoClick();

    void ShowNewBadge(bool animate);
    // Whether the badge was shown.
    bool HideNewBadge();

    // The collection order, negative when this widget goes first. A strict weak order: two
    // widgets without a card are equal.
    int CompareTo(const UIUnitCard* other) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetLevel(int value);
    void SetIsLocked(bool value);
    void Follow(IUnitMetaCard* card);
    void OnCardChanged();
    void ApplyDrawOrder();
    engine::Routine TypeNewBadge();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<orvane::RotationOverTime> _rotationOverTime;
    engine::Ref<engine::Image> _portraitImage;
    engine::Ref<engine::Image> _portraitBackgroundGradient1;
    engine::Ref<engine::Image> _portraitBackgroundGradient2;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _borderImage;
    engine::Ref<engine::Image> _categoryIconImage;
    engine::Ref<engine::Image> _categoryBackgroundImage;
    engine::Ref<engine::Outline> _categoryBackgroundOutline;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _highlightedNameText;
    engine::Ref<engine::Label> _newBadgeText;
    engine::Ref<engine::Typewriter> _newBadgeTypewriter;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::SceneObject> _levelGroup;
    engine::Ref<engine::SceneObject> _statsGroup;
    engine::Ref<engine::Image> _healthIcon;
    engine::Ref<engine::Image> _attackIcon;
    engine::Ref<engine::Label> _healthText;
    engine::Ref<engine::Label> _attackText;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _smallLevelText;
    engine::Ref<engine::Image> _levelBackgroundImage;
    engine::Ref<engine::SceneObject> _upgradeMark;
    engine::Ref<engine::SceneObject> _lockedGroup;
    engine::Ref<engine::Image> _lockedBackgroundImage;
    engine::Ref<engine::Label> _lockedText;
    bool _canBeHighlighted = false;
    engine::Ref<engine::SceneObject> _highlightedGroup;
    engine::Ref<engine::Image> _highlightedBackgroundImage;
    engine::Ref<ButtonPlus> _infoButtonPlus;
    engine::Ref<ButtonPlus> _upgradeButtonPlus;
    engine::Ref<engine::Label> _upgradePriceText;
    engine::Ref<ButtonPlus> _chooseButtonPlus;

    bool _isHighlighted = false;
    bool _isLocked = false;
    IUnitMetaCard* _metaCard = nullptr;
    engine::EventToken _changedToken = 0;
    int _level = 0;
    int _count = 0;
};

} // namespace game
