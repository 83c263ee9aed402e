#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Toggle;
} // namespace engine

namespace game {

// The settings menu: the version, switches for music, effects and haptics, one of three
// graphics qualities, and the legal-notice and privacy-policy pages. Every switch acts at once
// through the game's Settings; the screen keeps no state of its own.
class UISettings : public UIMenu {
    ENGINE_OBJECT(UISettings, UIMenu)
public:
    UISettings() = default;
    static void DeclareFields(engine::FieldSet<UISettings>& fields);

    bool FadeBackground() const override { return true; }

    const std::string& TermsOfServiceURL() const { return _termsOfServiceURL; }
    const std::string& PrivacyPolicyURL() const { return _privacyPolicyURL; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
    static void OpenPage(const std::string& url, const char* name);

    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _sfxToggle;
    engine::Ref<engine::Toggle> _hapticsToggle;
    std::vector<engine::Ref<engine::Toggle>> _graphicsToggles;
    engine::Ref<engine::Label> _versionText;
    engine::Ref<engine::Button> _termsOfServiceText;
    engine::Ref<engine::Button> _privacyPolicyText;
    std::string _termsOfServiceURL;
    std::string _privacyPolicyURL;
};

} // namespace game
