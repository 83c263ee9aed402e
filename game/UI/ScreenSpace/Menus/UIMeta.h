#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

class PlayerCurrency;
class UIMetaBattle;
class UIMetaTabItem;
class UIMetaUnitCards;
class UIScrollingBackground;

// The hub between matches: one panel at a time in its content area, a bar of tabs that switches
// between them, the gem counter and a scrolling background. It dims what lies behind it and
// hides the battle HUD while open. It keeps the gems of the last match until the Battle panel has
// flown them in.
class UIMeta : public UIMenu {
    ENGINE_OBJECT(UIMeta, UIMenu)
public:
    enum class MetaPanelType { Shop = 0, Cards = 1, Battle = 2, Panel4 = 3, Leaderboard = 4 };

    // The base of the hub's panels; a panel starts hidden and shows while it is the current one.
    class Panel : public engine::Behaviour {
        ENGINE_OBJECT(Panel, engine::Behaviour)
    public:
        static void DeclareFields(engine::FieldSet<Panel>& fields);

        virtual MetaPanelType Type() const = 0;
        // Each time the hub is shown, whether or not this panel is the current one.
        virtual void OnMetaShow() {}
        // Called by the hub at its creation: the panel starts hidden and its tab knows it.
        void Initialize();

        engine::Canvas* Canvas() const;
        UIMeta* Meta() const;
        UIMetaTabItem* TabItem() const { return _tabItem.Get(); }
        void Show();
        // Makes this panel current while the hub counts as shown (also while it animates out);
        // false, and nothing changes, otherwise.
        bool TryShow();

    protected:
        Panel() = default;
        void Awake() override;
        void OnEnable() override;
        void OnDisable() override;

    private:
        engine::Ref<UIMetaTabItem> _tabItem;
        mutable engine::Ref<engine::Canvas> _canvas;
        mutable engine::Ref<UIMeta> _meta;
    };

    UIMeta() = default;
    static void DeclareFields(engine::FieldSet<UIMeta>& fields);

    bool FadeBackground() const override { return true; }

    using UIMenu::Show;
    // Makes the panel of that type current, then shows the hub. KeyNotFoundException for a type
    // without a panel.
    void Show(MetaPanelType type);
    void SetCurrentPanel(MetaPanelType type);
    Panel* GetPanel(MetaPanelType type) const;
    Panel* CurrentPanel() const { return _currentPanel.Get(); }
    void SetCurrentPanel(Panel* panel);

    // The first panel of that class, or none.
    template <class TPanel>
    TPanel* GetPanel() const {
        for (const auto& panel : _panels)
            if (auto* found = dynamic_cast<TPanel*>(panel.Get())) return found;
        return nullptr;
    }

    bool IsContentHidden() const;
    void SetIsContentHidden(bool hidden);

    UIMetaBattle* Battle() const { return _battle.Get(); }
    UIMetaUnitCards* UnitCards() const { return _unitCards.Get(); }
    PlayerCurrency* GemCurrency() const { return _gemCurrency.Get(); }
    int BufferRewardedGems() const { return _bufferRewardedGems; }
    void SetBufferRewardedGems(int gems) { _bufferRewardedGems = gems; }

    static constexpr float TabsHiddenY = -500.f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    engine::Ref<engine::SceneObject> _content;
    std::vector<engine::Ref<Panel>> _panels;
    engine::Ref<engine::CanvasGroup> _panelsCanvasGroup;
    engine::Ref<engine::RectTransform> _tabsRectTransform;
    engine::Ref<PlayerCurrency> _gemCurrency;
    engine::Ref<UIScrollingBackground> _uiScrollingBackground;
    engine::Ref<Panel> _currentPanel;
    std::map<MetaPanelType, engine::Ref<Panel>> _panelTable;
    engine::Ref<UIMetaBattle> _battle;
    engine::Ref<UIMetaUnitCards> _unitCards;
    int _bufferRewardedGems = 0;
};

} // namespace game

template <>
struct engine::EnumNames<game::UIMeta::MetaPanelType> {
    static constexpr std::array<std::pair<game::UIMeta::MetaPanelType, std::string_view>, 5> values{{
        {game::UIMeta::MetaPanelType::Shop, "Shop"},
        {game::UIMeta::MetaPanelType::Cards, "Cards"},
        {game::UIMeta::MetaPanelType::Battle, "Battle"},
        {game::UIMeta::MetaPanelType::Panel4, "Panel4"},
        {game::UIMeta::MetaPanelType::Leaderboard, "Leaderboard"},
    }};
};
