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

namespace game {

// The hub between matches: one panel at a time in its content area. It dims what lies behind it
// and hides the battle HUD while open.
class UIMeta : public UIMenu {
    ENGINE_OBJECT(UIMeta, UIMenu)
public:
    enum class MetaPanelType { Shop = 0, Cards = 1, Battle = 2, Panel4 = 3, Leaderboard = 4 };

    // The base of the hub's panels; a panel starts hidden and shows while it is the current one.
    class Panel : public engine::Behaviour {
        ENGINE_OBJECT(Panel, engine::Behaviour)
    public:
        virtual MetaPanelType Type() const = 0;
        virtual void OnMetaShow() {}
        // Called by the hub at its creation.
        void Initialize();

    protected:
        Panel() = default;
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

    bool IsContentHidden() const;
    void SetIsContentHidden(bool hidden);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::SceneObject> _content;
    std::vector<engine::Ref<Panel>> _panels;
    engine::Ref<Panel> _currentPanel;
    std::map<MetaPanelType, engine::Ref<Panel>> _panelTable;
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
