/*
 * Connects the settings screen's controls to the game's Settings. Refresh copies the stored values
 * into the toggles, and the listeners added in Awake write each change straight back, so Settings
 * remains the one place where the values live. The graphics toggles are told apart by their
 * position in the list, which doubles as the quality's enum value. The two page buttons open
 * addresses that come from content.
 */
#include "game/UI/ScreenSpace/Menus/UISettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Game.h"
#include "game/Settings.h"
#include "game/VersionInfos.h"

namespace game {

ENGINE_REGISTER_TYPE(UISettings)

namespace {

// The listeners ask for this at the time of the change and capture no pointer, so they hold
// nothing that could outlive the game. Null means that there is nowhere to store a value.
Settings* GameSettings() {
    return Game::HasInstance() ? Game::Instance()->GetSettings() : nullptr;
}

} // namespace

void UISettings::DeclareFields(engine::FieldSet<UISettings>& fields) {
    fields.Add("_musicToggle", &UISettings::_musicToggle)
        .Add("_sfxToggle", &UISettings::_sfxToggle)
        .Add("_hapticsToggle", &UISettings::_hapticsToggle)
        .Add("_graphicsToggles", &UISettings::_graphicsToggles)
        .Add("_versionText", &UISettings::_versionText)
        .Add("_termsOfServiceText", &UISettings::_termsOfServiceText)
        .Add("_privacyPolicyText", &UISettings::_privacyPolicyText)
        .Add("TermsOfServiceURL", &UISettings::_termsOfServiceURL)
        .Add("PrivacyPolicyURL", &UISettings::_privacyPolicyURL);
}

// An address left empty in content ends in a warning that names the page, and nothing is opened.
void UISettings::OpenPage(const std::string& url, const char* name) {
    if (url.empty()) {
        engine::Debug::LogWarning(std::string("UISettings: no address for the ") + name + " page");
        return;
    }
    engine::Application::OpenURL(url);
}

void UISettings::Awake() {
    UIMenu::Awake();
    // The first refresh runs before the handlers listen, so it applies nothing.
    Refresh();
    if (engine::Toggle* toggle = _musicToggle.Get())
        toggle->OnValueChanged().AddListener([](bool on) {
            if (Settings* settings = GameSettings()) settings->SetMusic(on);
        });
    if (engine::Toggle* toggle = _sfxToggle.Get())
        toggle->OnValueChanged().AddListener([](bool on) {
            if (Settings* settings = GameSettings()) settings->SetSFX(on);
        });
    if (engine::Toggle* toggle = _hapticsToggle.Get())
        toggle->OnValueChanged().AddListener([](bool on) {
            if (Settings* settings = GameSettings()) settings->SetHaptic(on);
        });
    // The index is captured by value, as the loop variable is gone when the listener runs. The
    // order of the list must match the order of GraphicsQualityType: the toggle at index 1 stores
    // the quality with value 1.
    for (std::size_t i = 0; i < _graphicsToggles.size(); ++i)
        if (engine::Toggle* toggle = _graphicsToggles[i].Get())
            toggle->OnValueChanged().AddListener([i](bool on) {
                // Changing quality can turn one toggle off and another on; only the one turned on
                // says which quality is wanted.
                if (!on) return;
                if (Settings* settings = GameSettings())
                    settings->SetGraphics(static_cast<Settings::GraphicsQualityType>(i));
            });
    if (engine::Button* button = _termsOfServiceText.Get())
        button->OnClick().AddListener([this] { OpenPage(_termsOfServiceURL, "legal-notice"); });
    if (engine::Button* button = _privacyPolicyText.Get())
        button->OnClick().AddListener([this] { OpenPage(_privacyPolicyURL, "privacy-policy"); });
}

// Settings may have changed while the screen was closed, so the toggles are read again. The
// listeners are attached by then, but one that hears such a change writes back only the value just
// read.
void UISettings::OnEnable() {
    UIMenu::OnEnable();
    Refresh();
}

void UISettings::Refresh() {
    if (engine::Label* label = _versionText.Get()) label->SetText(VersionInfos::FullVersion());
    Settings* settings = GameSettings();
    // The version is already set by now; without settings the toggles stay as they are.
    if (!settings) return;
    if (engine::Toggle* toggle = _musicToggle.Get()) toggle->SetIsOn(settings->UseMusic());
    if (engine::Toggle* toggle = _sfxToggle.Get()) toggle->SetIsOn(settings->UseSFX());
    if (engine::Toggle* toggle = _hapticsToggle.Get()) toggle->SetIsOn(settings->UseHaptics());
    // Exactly one index can match: quality 2 turns the third toggle on and the others off.
    const auto quality = static_cast<std::size_t>(settings->GraphicsQuality());
    for (std::size_t i = 0; i < _graphicsToggles.size(); ++i)
        if (engine::Toggle* toggle = _graphicsToggles[i].Get()) toggle->SetIsOn(i == quality);
}

} // namespace game
