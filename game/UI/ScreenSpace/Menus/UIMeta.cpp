#include "game/UI/ScreenSpace/Menus/UIMeta.h"

#include "engine/core/Exceptions.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMeta)
using UIMetaPanel = UIMeta::Panel;
ENGINE_REGISTER_TYPE(UIMetaPanel)

namespace {

std::string PanelName(UIMeta::MetaPanelType type) {
    for (const auto& [value, name] : engine::EnumNames<UIMeta::MetaPanelType>::values)
        if (value == type) return std::string(name);
    return std::to_string(int(type));
}

} // namespace

void UIMeta::Panel::Initialize() {
    sceneObject()->SetActive(false);
}

void UIMeta::DeclareFields(engine::FieldSet<UIMeta>& fields) {
    fields.Add("_content", &UIMeta::_content).Add("_panels", &UIMeta::_panels);
}

void UIMeta::Awake() {
    UIMenu::Awake();
    for (const auto& panel : _panels) {
        if (!panel) continue;
        if (!_panelTable.try_emplace(panel->Type(), panel).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            PanelName(panel->Type()));
        panel->Initialize();
    }
}

void UIMeta::OnEnable() {
    UIMenu::OnEnable();
    if (_content) _content->SetActive(true);
    for (const auto& panel : _panels)
        if (panel) panel->OnMetaShow();
}

UIMeta::Panel* UIMeta::GetPanel(MetaPanelType type) const {
    auto it = _panelTable.find(type);
    if (it == _panelTable.end())
        throw engine::KeyNotFoundException("The given key '" + PanelName(type) +
                                           "' was not present in the dictionary.");
    return it->second.Get();
}

void UIMeta::SetCurrentPanel(MetaPanelType type) {
    SetCurrentPanel(GetPanel(type));
}

void UIMeta::SetCurrentPanel(Panel* panel) {
    if (_currentPanel.Get() == panel) return;
    if (Panel* current = _currentPanel.Get()) current->sceneObject()->SetActive(false);
    _currentPanel = panel;
    if (panel) {
        panel->sceneObject()->SetActive(true);
        if (_content) _content->SetActive(true);
    }
}

void UIMeta::Show(MetaPanelType type) {
    SetCurrentPanel(type);
    UIMenu::Show();
}

bool UIMeta::IsContentHidden() const {
    return _content && !_content->ActiveSelf();
}

void UIMeta::SetIsContentHidden(bool hidden) {
    if (_content) _content->SetActive(!hidden);
}

} // namespace game
