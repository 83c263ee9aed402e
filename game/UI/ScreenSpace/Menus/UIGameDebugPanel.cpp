/*
 * Gives testers buttons that act on the running game. DeclareOperations registers the methods by
 * name, with marks for their tab, caption and availability, for the base panel to work from. Most
 * actions look up the game, the level, the player or the adverts at the moment of the click and do
 * nothing when the one they need is absent. The live panel is held in a static pointer, set in
 * OnAwake and cleared in OnDestroy, which lets the static Log and ClearLog reach it from anywhere.
 */
#include "game/UI/ScreenSpace/Menus/UIGameDebugPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/globalization/Format.h"
#include "engine/platform/LogConsole.h"
#include "engine/platform/NetworkSimulator.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/GameLevel.h"
#include "game/GameLevel/GameLevelOf.h"
#include "game/GameProfile/GameProfile.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/TogglePlus.h"
#include "orvane/Extenders/TaskExtender.h"
#include "services/Ads/Ads.h"
#include "services/Ads/Banners.h"
#include "services/Service.h"

namespace game {

ENGINE_REGISTER_TYPE(UIGameDebugPanel)

UIGameDebugPanel* UIGameDebugPanel::_current = nullptr;
// Changes together with _current, and Current() returns the pointer only while this is true.
bool UIGameDebugPanel::_hasCurrent = false;

namespace {

constexpr const char* AdPlacement = "Debug";

// Used for the warning in ShowConsole; a platform not listed here is reported as "Unknown".
std::string PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case engine::RuntimePlatform::Android:
        return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case engine::RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case engine::RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    }
    return "Unknown";
}

// HasInstance is asked before Instance in this and the next two lookups, so callers have just a
// null result to handle.
services::Ads* AdsService() {
    return services::Service<services::Ads>::HasInstance() ? services::Service<services::Ads>::Instance()
                                                           : nullptr;
}

// Null when no arena level is current, which turns the match cheats into no-ops outside a match.
ArenaLevel* CurrentLevel() {
    return GameLevelOf<ArenaLevel>::HasCurrent() ? GameLevelOf<ArenaLevel>::Current() : nullptr;
}

GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

// Called before a banner is shown or hidden by hand, so the game's own Banners object is switched
// off first. Nothing in this panel switches it on again.
void DisableBannerPacing() {
    if (!Game::HasInstance()) return;
    if (services::Banners* banners = Game::Instance()->Banners()) banners->SetEnabled(false);
}

} // namespace

void UIGameDebugPanel::DeclareFields(engine::FieldSet<UIGameDebugPanel>& fields) {
    fields.Add("_miniLogText", &UIGameDebugPanel::_miniLogText)
        .Add("_inGameConsoleTemplate", &UIGameDebugPanel::_inGameConsoleTemplate)
        .Add("_tabs", &UIGameDebugPanel::_tabs)
        .Add("_playerStart", &UIGameDebugPanel::_playerStart)
        .Add("_skipTraining", &UIGameDebugPanel::_skipTraining)
        .Add("_gold", &UIGameDebugPanel::_gold)
        .Add("_sapphire", &UIGameDebugPanel::_sapphire)
        .Add("_diamond", &UIGameDebugPanel::_diamond);
}

void UIGameDebugPanel::DeclareOperations(Operations& ops) {
    using P = UIGameDebugPanel;
    // Builds a mark for a tab. Without a name the mark's Name stays unset, as for "ShowPerks";
    // with one, as for "Add10Coins", the caption is given in the mark.
    auto tab = [](int index, std::optional<std::string> name = std::nullopt) {
        DebugAttribute mark;
        mark.Name = std::move(name);
        mark.TabIndex = index;
        return mark;
    };
    DebugAttribute maxFps = tab(0);
    // NameGetter and Validate refer to other operations by their registered text. The compiler
    // can't check these names, so renaming a getter or a check means changing the text here and in
    // its Add call below.
    maxFps.NameGetter = "GetToggleMaxFPSName";
    // The advert marks are not built with tab(), so their TabIndex keeps its default value.
    DebugAttribute interstitial;
    interstitial.Validate = "CanShowInterstitialAd";
    DebugAttribute rewarded;
    rewarded.Validate = "CanShowRewardedVideoAd";
    DebugAttribute preset = tab(2);
    preset.NameGetter = "GetSetNetworkPresetName";

    ops.Add("ShowConsole", &P::ShowConsole, DebugAttribute());
    ops.Add("SaveProfile", &P::SaveProfile, tab(3));
    ops.Add("ToggleMaxFPS", &P::ToggleMaxFPS, maxFps);
    // Registered without a mark: it is there to be found through the NameGetter above, as are the
    // other getter and the two CanShow checks.
    ops.Add("GetToggleMaxFPSName", &P::GetToggleMaxFPSName);
    ops.Add("Add10Coins", &P::Add10Coins, tab(0, "+10 coins"));
    ops.Add("Add100Coins", &P::Add100Coins, tab(0, "+100 coins"));
    ops.Add("ShowPerks", &P::ShowPerks, tab(0));
    ops.Add("Add1000Gems", &P::Add1000Gems, tab(1, "+1000 gems"));
    ops.Add("Win", &P::Win, tab(0, "Win"));
    ops.Add("WinFast", &P::WinFast, tab(0, "Win Fast"));
    ops.Add("SkipTraining", &P::SkipTraining, tab(0, "Skip Training"));
    ops.Add("ShowInterstitialAd", &P::ShowInterstitialAd, interstitial);
    ops.Add("CanShowInterstitialAd", &P::CanShowInterstitialAd);
    ops.Add("ShowRewardedVideoAd", &P::ShowRewardedVideoAd, rewarded);
    ops.Add("CanShowRewardedVideoAd", &P::CanShowRewardedVideoAd);
    ops.Add("ShowBannerAd", &P::ShowBannerAd, DebugAttribute());
    ops.Add("HideBannerAd", &P::HideBannerAd, DebugAttribute());
    ops.Add("DisconnectNetwork", &P::DisconnectNetwork, tab(2));
    ops.Add("ReconnectNetwork", &P::ReconnectNetwork, tab(2));
    ops.Add("SetNetworkPreset", &P::SetNetworkPreset, preset);
    ops.Add("GetSetNetworkPresetName", &P::GetSetNetworkPresetName);
    ops.Add("TriggerNetworkLag1S", &P::TriggerNetworkLag1S, tab(2, "1s Network Lag"));
    ops.Add("TriggerNetworkLag5S", &P::TriggerNetworkLag5S, tab(2, "5s Network Lag"));
    ops.Add("TriggerNetworkLag10S", &P::TriggerNetworkLag10S, tab(2, "10s Network Lag"));
    ops.Add("LoadSavePlayerStart", &P::LoadSavePlayerStart, tab(3));
    ops.Add("LoadSaveSkipTraining", &P::LoadSaveSkipTraining, tab(3));
    ops.Add("LoadSaveGold", &P::LoadSaveGold, tab(3));
    ops.Add("LoadSaveSapphire", &P::LoadSaveSapphire, tab(3));
    ops.Add("LoadSaveDiamond", &P::LoadSaveDiamond, tab(3));
}

// The toggles are collected on the first call and kept in a mutable cache, as the method is const.
// Unset tabs are dropped, which moves later ones down: with the second of four unset, the third is
// returned at index 1. A toggle that has become null since then is filtered out by the second
// loop.
std::vector<engine::Toggle*> UIGameDebugPanel::Tabs() const {
    if (_tabToggles.empty())
        for (const auto& tab : _tabs)
            if (tab) _tabToggles.emplace_back(tab->Toggle());
    std::vector<engine::Toggle*> toggles;
    for (const auto& toggle : _tabToggles)
        if (toggle) toggles.push_back(toggle.Get());
    return toggles;
}

void UIGameDebugPanel::OnAwake() {
    if (engine::Label* label = _miniLogText.Get()) label->SetText("");
    if (engine::LogConsole* original = _inGameConsoleTemplate.Get()) {
        // The panel works with its own copy of the console and leaves the template alone;
        // OnDestroy removes the copy.
        _inGameConsole = engine::Object::Instantiate(original);
        _inGameConsole->sceneObject()->SetName(original->sceneObject()->Name());
    }
    _networkSimulator = sceneObject()->AddComponent<engine::NetworkSimulator>();
    // The panel that woke last becomes the live one, replacing any earlier panel.
    _current = this;
    _hasCurrent = true;
}

void UIGameDebugPanel::OnDestroy() {
    if (engine::LogConsole* console = _inGameConsole.Get()) engine::Object::Destroy(console->sceneObject());
    // Clears the pointer only if it is still this panel's. When a new panel wakes before the old
    // one is destroyed, the old one must not unregister the new one.
    if (_hasCurrent && _current == this) {
        _current = nullptr;
        _hasCurrent = false;
    }
}

const std::string& UIGameDebugPanel::MiniLog() const {
    // The method returns a reference, so the empty text has to outlive the call; a local one would
    // dangle.
    static const std::string empty;
    return _miniLogText ? _miniLogText->Text() : empty;
}

void UIGameDebugPanel::Log(const std::string& text) {
    UIGameDebugPanel* panel = Current();
    if (!panel || !panel->_miniLogText) return;
    const engine::DateTime now = engine::DateTime::Now();
    // The label itself stores the log. The whole text is read, extended by one line such as
    // "14:05:09: text" and set again, so it keeps growing until ClearLog empties it.
    panel->_miniLogText->SetText(
        panel->_miniLogText->Text() +
        engine::Format("<color=#AACCFF>{0}:</color> {1}\n", now.ToString("HH:mm:ss"), text));
}

void UIGameDebugPanel::ClearLog() {
    UIGameDebugPanel* panel = Current();
    if (panel && panel->_miniLogText) panel->_miniLogText->SetText("");
}

// Steps through 10, 20, 30, 45, 300 and back to 10. Ranges are compared, not exact values, so a
// cap from outside the cycle still finds its way in: 25 goes to 45, 60 goes to 10, and a negative
// value goes to 20.
int UIGameDebugPanel::NextMaxFPS(int current) {
    if (current <= 10) return 20;
    if (current <= 20) return 30;
    if (current <= 30) return 45;
    if (current <= 45) return 300;
    return 10;
}

void UIGameDebugPanel::ShowConsole() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    if (platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer) {
        engine::Debug::LogWarning(
            "In-game console not supported on " + PlatformName(platform) + ", only on Android and iOS", this);
        return;
    }
    // Reached only on Android and iOS; elsewhere the return above leaves the panel open and just
    // logs the warning.
    Hide();
    if (engine::LogConsole* console = _inGameConsole.Get()) console->Open();
}

void UIGameDebugPanel::SaveProfile() {
    if (Game::HasInstance()) Game::Instance()->SaveProfile(true);
}

// The current cap is read from the engine and not kept here, so the cycle and the caption also
// follow a cap set by other code.
void UIGameDebugPanel::ToggleMaxFPS() {
    engine::Application::SetTargetFrameRate(NextMaxFPS(engine::Application::TargetFrameRate()));
}

std::string UIGameDebugPanel::GetToggleMaxFPSName() {
    return engine::Format("MAX FPS: {0}", engine::Application::TargetFrameRate());
}

void UIGameDebugPanel::AddCoins(int coins) {
    if (ArenaLevel* level = CurrentLevel()) {
        // Must stay a reference, as the new total is written to the level's own resources.
        PlayerResources& resources = level->GetPlayerResources();
        resources.SetCoinResourcePoints(resources.CoinResourcePoints() + coins);
    }
}

void UIGameDebugPanel::Add10Coins() {
    AddCoins(10);
}

void UIGameDebugPanel::Add100Coins() {
    AddCoins(100);
}

void UIGameDebugPanel::ShowPerks() {
    // The perk shop sells for the running match only.
    if (!CurrentLevel() || !GameUI::HasInstance()) return;
    if (UIPerkSelection* perks = GameUI::Instance()->PerkSelection()) perks->Show();
}

void UIGameDebugPanel::Add1000Gems() {
    if (GamePlayer* player = Player()) player->SetGemCurrency(player->GemCurrency() + 1000);
}

// The shared ending of Win, WinFast and SkipTraining.
void UIGameDebugPanel::EndAsVictory() {
    if (ArenaLevel* level = CurrentLevel()) level->End(ArenaLevel::Outcome::Victory);
}

void UIGameDebugPanel::Win() {
    EndAsVictory();
}

void UIGameDebugPanel::WinFast() {
    // Checked before anything else because the fallback at the end leads to the main menu, and
    // without a match that would still happen.
    if (!CurrentLevel()) return;
    EndAsVictory();
    // The result screen's continue hides it and goes back to the hub.
    UIArenaLevelEnd* end = GameUI::HasInstance() ? GameUI::Instance()->ArenaLevelEnd() : nullptr;
    // The result screen is looked at only after the victory, since ending the level is what can
    // bring it up. If it is not shown, the panel goes to the main menu directly.
    if (end && end->IsShown())
        end->Continue();
    else if (Game::HasInstance())
        Game::Instance()->GoToMainMenu();
}

void UIGameDebugPanel::SkipTraining() {
    // Outside a match this returns before the player's level number is touched.
    if (!CurrentLevel()) return;
    // Set before the level ends, so code that runs as part of the ending already finds level 1
    // reached.
    if (GamePlayer* player = Player()) player->SetGameLevelNumberReached(1);
    EndAsVictory();
}

// The result of the show call is not awaited here. It is handed to ManageExceptions so that it
// isn't simply dropped; the rewarded video and the banner do the same.
void UIGameDebugPanel::ShowInterstitialAd() {
    if (services::Ads* ads = AdsService())
        orvane::TaskExtender::ManageExceptions(ads->ShowInterstitial(AdPlacement));
}

// The Validate check of the interstitial button; false when there is no advert service. The click
// itself doesn't repeat the check.
bool UIGameDebugPanel::CanShowInterstitialAd() {
    services::Ads* ads = AdsService();
    return ads && ads->CanShowInterstitial();
}

void UIGameDebugPanel::ShowRewardedVideoAd() {
    if (services::Ads* ads = AdsService())
        orvane::TaskExtender::ManageExceptions(ads->ShowRewardedVideo(AdPlacement));
}

bool UIGameDebugPanel::CanShowRewardedVideoAd() {
    services::Ads* ads = AdsService();
    return ads && ads->CanShowRewardedVideo();
}

void UIGameDebugPanel::ShowBannerAd() {
    DisableBannerPacing();
    if (services::Ads* ads = AdsService()) orvane::TaskExtender::ManageExceptions(ads->ShowBanner());
}

void UIGameDebugPanel::HideBannerAd() {
    DisableBannerPacing();
    if (services::Ads* ads = AdsService()) ads->HideBanner();
}

void UIGameDebugPanel::DisconnectNetwork() {
    // The simulator is added in OnAwake, so the network actions do nothing before that.
    if (_networkSimulator) _networkSimulator->Disconnect();
}

void UIGameDebugPanel::ReconnectNetwork() {
    if (_networkSimulator) _networkSimulator->Reconnect();
}

void UIGameDebugPanel::SetNetworkPreset() {
    const int count = int(engine::NetworkSimulator::Presets().size());
    // The index moves before it is used. With 4 presets and a start at 0, the clicks select 1, 2,
    // 3, 0 and so on, so preset 0 comes up only after a full round. An empty list must skip the
    // remainder, which would divide by zero; the index then just counts on and no preset is set.
    _networkSimulatorPresetIndex =
        count > 0 ? (_networkSimulatorPresetIndex + 1) % count : _networkSimulatorPresetIndex + 1;
    if (_networkSimulator && count > 0) _networkSimulator->SetPreset(_networkSimulatorPresetIndex);
}

std::string UIGameDebugPanel::GetSetNetworkPresetName() {
    // A missing simulator and a preset without a name both end up as "None" in the caption.
    const std::string name = _networkSimulator ? _networkSimulator->CurrentPreset().name : "";
    return "Current Network: " + (name.empty() ? std::string("None") : name);
}

void UIGameDebugPanel::TriggerNetworkLag1S() {
    if (_networkSimulator) _networkSimulator->TriggerLagSpike(1.f);
}

void UIGameDebugPanel::TriggerNetworkLag5S() {
    if (_networkSimulator) _networkSimulator->TriggerLagSpike(5.f);
}

void UIGameDebugPanel::TriggerNetworkLag10S() {
    if (_networkSimulator) _networkSimulator->TriggerLagSpike(10.f);
}

void UIGameDebugPanel::LoadSavePlayerStart() {
    // A profile that was not assigned arrives as null, which ReplaceSaveWith reports as an error.
    // The other four loaders work the same way.
    ReplaceSaveWith(_playerStart.Get());
}

void UIGameDebugPanel::LoadSaveSkipTraining() {
    ReplaceSaveWith(_skipTraining.Get());
}

void UIGameDebugPanel::LoadSaveGold() {
    ReplaceSaveWith(_gold.Get());
}

void UIGameDebugPanel::LoadSaveSapphire() {
    ReplaceSaveWith(_sapphire.Get());
}

void UIGameDebugPanel::LoadSaveDiamond() {
    ReplaceSaveWith(_diamond.Get());
}

void UIGameDebugPanel::ReplaceSaveWith(GameProfile* profile) {
    // Comes before every destructive step, so a missing profile costs the tester nothing.
    if (!profile) {
        engine::Debug::LogError("No prepared profile to replace the save with.", this);
        return;
    }
    // Stamped on the prepared profile before it is written, so the file carries the running
    // application's version and not the one the profile was prepared with. The change is made to
    // the profile object itself and remains there even if the write fails.
    profile->Version = engine::Application::Version();
    // The save and the settings go only once the replacement is safely on disk.
    if (!GameProfile::SaveFile(*profile)) {
        engine::Debug::LogError("The prepared profile '" + profile->Name() +
                                    "' could not be written; the save and the settings are kept.",
                                this);
        return;
    }
    GameProfile::DeleteFile(GameProfile::DirectoryPath() / GameProfile::FileName);
    engine::Preferences::DeleteAll();
    // This quit must not save: the running player's state would be written after the prepared
    // profile and become the newest save in its place.
    if (Game::HasInstance()) Game::Instance()->Quit(true);
}

} // namespace game
