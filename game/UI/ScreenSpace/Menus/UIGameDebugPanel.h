#pragma once

#include "engine/core/Ref.h"
#include "orvane/Debug/UIDebugPanel.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class LogConsole;
class NetworkSimulator;
} // namespace engine

namespace game {

class GameProfile;
class TogglePlus;

// The testers' page of the debug panel of development builds: cheats for the running match and
// the gems, advert tests, network conditions, prepared saves, a frame-rate cap and the log
// console. It also keeps a small on-screen log.
class UIGameDebugPanel : public orvane::UIDebugPanel {
    ENGINE_OBJECT(UIGameDebugPanel, orvane::UIDebugPanel)
public:
    UIGameDebugPanel() = default;
    static void DeclareFields(engine::FieldSet<UIGameDebugPanel>& fields);

    // Appends a timed line to the live panel's on-screen log; nothing without a live panel.
    static void Log(const std::string& text);
    // Empties the live panel's on-screen log; nothing without a live panel.
    static void ClearLog();
    static bool HasCurrent() { return _hasCurrent; }
    static UIGameDebugPanel* Current() { return _hasCurrent ? _current : nullptr; }

    // The frame-rate cap that follows `current` in the testers' cycle.
    static int NextMaxFPS(int current);

    void ShowConsole();
    void SaveProfile();
    void ToggleMaxFPS();
    std::string GetToggleMaxFPSName();
    void Add10Coins();
    void Add100Coins();
    void ShowPerks();
    void Add1000Gems();
    void Win();
    void WinFast();
    void SkipTraining();
    void ShowInterstitialAd();
    bool CanShowInterstitialAd();
    void ShowRewardedVideoAd();
    bool CanShowRewardedVideoAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DisconnectNetwork();
    void ReconnectNetwork();
    void SetNetworkPreset();
    std::string GetSetNetworkPresetName();
    void TriggerNetworkLag1S();
    void TriggerNetworkLag5S();
    void TriggerNetworkLag10S();
    void LoadSavePlayerStart();
    void LoadSaveSkipTraining();
    void LoadSaveGold();
    void LoadSaveSapphire();
    void LoadSaveDiamond();

    engine::LogConsole* InGameConsole() const { return _inGameConsole.Get(); }
    engine::NetworkSimulator* NetworkSimulator() const { return _networkSimulator.Get(); }
    const std::string& MiniLog() const;

protected:
    std::vector<engine::Toggle*> Tabs() const override;
    void DeclareOperations(Operations& operations) override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    void AddCoins(int coins);
    void EndAsVictory();
    // Writes the prepared profile as the newest save, and only once it has read back, removes the
    // old "profile" file, clears the preferences and quits without saving. A failed write keeps
    // everything as it was.
    void ReplaceSaveWith(GameProfile* profile);

    engine::Ref<engine::Label> _miniLogText;
    engine::Ref<engine::LogConsole> _inGameConsoleTemplate;
    std::vector<engine::Ref<TogglePlus>> _tabs;
    mutable std::vector<engine::Ref<engine::Toggle>> _tabToggles;
    engine::Ref<GameProfile> _playerStart;
    engine::Ref<GameProfile> _skipTraining;
    engine::Ref<GameProfile> _gold;
    engine::Ref<GameProfile> _sapphire;
    engine::Ref<GameProfile> _diamond;
    engine::Ref<engine::LogConsole> _inGameConsole;
    engine::Ref<engine::NetworkSimulator> _networkSimulator;
    int _networkSimulatorPresetIndex = 0;

    static UIGameDebugPanel* _current;
    static bool _hasCurrent;
};

} // namespace game
