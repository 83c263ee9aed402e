/*
 * Runs the Settings component in a small scene written by the fixture and checks what each setting
 * does to the engine: mixer volumes, haptics, resolution, frame rate, shadows and language. Tests
 * usually call Start, change a setting, and then read the engine's own state or the stored
 * preferences. Restart begins a new run, which shows what persists and lets altered content or
 * device values take effect. ComputeResolutions is also tested by itself with a table of screens.
 */
#include "game/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalizationPackage.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace settings_test {

using game::Settings;
using Quality = Settings::GraphicsQualityType;

// A scene "Settings" with a remote configuration (ready after 1 s; "eco_mode_by_default" as the
// test gives it) and the settings on their own object over the mixer "Audio/Mixer".
class SettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Audio/Mixer.json", R"({"asset": {"type": "AudioMixer", "fields": {"exposedParameters": [
            {"name": "Master"}, {"name": "Background"}, {"name": "SFX"}, {"name": "Player"}, {"name": "NPC"}]}}})");
        WriteScene("false");
        UseOwnContent();
    }
    // The device values are read from the members when an engine is set up, so a test that changes
    // them has to call Restart before they count.
    void Configure(engine::EngineSettings& settings) override {
        settings.screenWidth = screenWidth;
        settings.screenHeight = screenHeight;
        settings.platform = platform;
    }
    // The value is spliced in between quotes and so reaches the remote configuration as text,
    // "true" or "false". A running scene does not see a rewritten file, so the caller restarts.
    void WriteScene(const std::string& ecoMode) {
        WriteContent("Scenes/Settings.json", R"({"scene": {"objects": [
            {"name": "Services", "components": [{"type": "Services"}], "children": [
                {"name": "RemoteConfig", "components": [{"type": "DummyRemoteConfig", "fields": {
                    "_testConfig": [{"Key": "eco_mode_by_default", "Value": ")" +
                                                 ecoMode + R"("}]}}]}]},
            {"name": "Game", "components": [{"type": "Settings", "fields": {"_audioMixer": "@Audio/Mixer"}}]}]}})");
    }
    Settings* Start() {
        engine::SceneManager::LoadScene("Settings");
        // One step lets the loaded scene come to life before its objects are looked up.
        Step();
        return engine::SceneObject::Find("Game")->GetComponent<Settings>();
    }
    float Mixer(const char* parameter) const {
        // The odd start value shows up in a failed comparison if GetFloat leaves it untouched,
        // where a 0 could pass for a real volume.
        float value = 1234.f;
        engine::Resources::Load<engine::AudioMixer>("Audio/Mixer")->GetFloat(parameter, value);
        return value;
    }

    int screenWidth = 1080;
    int screenHeight = 1920;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
};

TEST_F(SettingsTest, TheSwitchesAreOnUntilStoredOffAndPersist) {
    Settings* settings = Start();
    EXPECT_TRUE(settings->UseMusic());
    EXPECT_TRUE(settings->UseSFX());
    EXPECT_TRUE(settings->UseHaptics());
    // These are the volumes with the switches on. Switching music or effects off sets their
    // parameter to -80, while Master is a separate parameter.
    EXPECT_EQ(Mixer("Master"), -10.f);
    EXPECT_EQ(Mixer("Background"), -20.f);
    EXPECT_EQ(Mixer("SFX"), 0.f);
    EXPECT_TRUE(engine::Haptics::HapticsActive());

    settings->SetMusic(false);
    settings->SetSFX(false);
    settings->SetHaptic(false);
    EXPECT_EQ(Mixer("Background"), -80.f);
    EXPECT_EQ(Mixer("SFX"), -80.f);
    EXPECT_FALSE(engine::Haptics::HapticsActive());
    // The default of 7 is returned only when nothing is stored, so a 0 proves that the switch was
    // written.
    EXPECT_EQ(engine::Preferences::GetInt("UseMusic", 7), 0);
    EXPECT_EQ(engine::Preferences::GetInt("UseSFX", 7), 0);
    EXPECT_EQ(engine::Preferences::GetInt("UseHaptics", 7), 0);
    // SetUseMusic writes only the stored value, whereas SetMusic also moves the mixer. It is
    // turned off again so that the next run starts from a stored "off".
    settings->SetUseMusic(true);
    EXPECT_EQ(Mixer("Background"), -80.f) << "writing the switch alone changes no sound";
    settings->SetUseMusic(false);
    // The preferences are saved before the restart, since the next run must find them.
    engine::Preferences::Save();

    Restart();
    settings = Start();
    EXPECT_FALSE(settings->UseMusic());
    EXPECT_EQ(Mixer("Background"), -80.f) << "the stored switches are applied at start";
    EXPECT_EQ(Mixer("SFX"), -80.f);
    EXPECT_FALSE(engine::Haptics::HapticsActive());
}

TEST_F(SettingsTest, LevelSoundsAreMutedWhileALevelLoads) {
    Settings* settings = Start();
    // Passing false mutes the three parameters, and true brings each back to its own volume, not
    // to a common one.
    settings->SetChangingLevelSounds(false);
    for (const char* parameter : {"Background", "Player", "NPC"})
        EXPECT_EQ(Mixer(parameter), -80.f) << parameter;
    settings->SetChangingLevelSounds(true);
    EXPECT_EQ(Mixer("Background"), -20.f);
    EXPECT_EQ(Mixer("Player"), 10.f);
    EXPECT_EQ(Mixer("NPC"), 0.f);
    settings->SetMusic(false);
    // Restoring the level sounds consults the music switch, so ending a level load does not turn
    // music back on for a player who disabled it.
    settings->SetChangingLevelSounds(true);
    EXPECT_EQ(Mixer("Background"), -80.f) << "music stays off";
}

TEST_F(SettingsTest, PresetsSetResolutionFrameRateAndShadowsButOnlyLowerOnesAreStored) {
    Settings* settings = Start();
    std::vector<Quality> raised;
    settings->GraphicsQualityChanged().Subscribe(
        [&](Settings*, Quality quality) { raised.push_back(quality); });
    struct Case {
        Quality quality;
        int width, height, frameRate;
        engine::ShadowQuality shadows;
    };
    // High comes last, so its row also shows that the full resolution and frame rate return after
    // a lower preset.
    const Case cases[] = {
        {Quality::Eco, 750, 1334, 45, engine::ShadowQuality::Disable},
        {Quality::Normal, 750, 1334, 300, engine::ShadowQuality::HardOnly},
        {Quality::High, 1080, 1920, 300, engine::ShadowQuality::HardOnly},
    };
    for (const auto& c : cases) {
        // A value other than 0 is set before each preset, so the 0 expected below must come from
        // that preset and not from the one before.
        engine::QualitySettings::SetVSyncCount(2);
        settings->SetGraphics(c.quality);
        EXPECT_EQ(engine::Screen::Width(), c.width) << int(c.quality);
        EXPECT_EQ(engine::Screen::Height(), c.height) << int(c.quality);
        EXPECT_TRUE(engine::Screen::FullScreen());
        EXPECT_EQ(engine::Application::TargetFrameRate(), c.frameRate) << int(c.quality);
        EXPECT_EQ(engine::QualitySettings::shadows(), c.shadows) << int(c.quality);
        EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
        EXPECT_EQ(settings->GraphicsQuality(), Quality::High) << "the reported quality is always High";
    }
    EXPECT_EQ(raised, (std::vector<Quality>{Quality::Eco, Quality::Normal})) << "High raises nothing";
    // Normal is stored as 1. High was applied afterwards without replacing it, so the stored value
    // can differ from the preset in force.
    EXPECT_EQ(engine::Preferences::GetInt("GraphicType", -1), 1)
        << "the last lower preset; High stores nothing";
    EXPECT_EQ(engine::CrashReport::Current().UserMetadata("graphics_quality"), "Normal");
    // The value 3 lies outside the presets, and it must be refused before any event is raised.
    EXPECT_THROW(settings->SetGraphics(static_cast<Quality>(3)), engine::NotImplementedException);
    EXPECT_EQ(raised.size(), 2u) << "an unknown preset changes nothing";
}

TEST_F(SettingsTest, TheRemoteSwitchStartsTheRunInEco) {
    WriteScene("true");
    Restart();
    Settings* settings = Start();
    // The remote value is not there yet, so the run still has High's frame rate.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 300);
    // The configuration is ready after 1 s, so 1.5 s is enough for the switch to Eco, which is
    // stored like a choice made by hand.
    StepSeconds(1.5f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
    EXPECT_EQ(engine::Preferences::GetInt("GraphicType", -1), 0);
    EXPECT_EQ(engine::CrashReport::Current().UserMetadata("graphics_quality"), "Eco");
    // Ready belongs to the service and outlives this component. A subscription left behind would
    // call into a destroyed object the next time it is raised.
    engine::Object::DestroyImmediate(settings->sceneObject());
    EXPECT_EQ(services::RemoteConfig::Ready().SubscriberCount(), 0u);
}

TEST_F(SettingsTest, HDCapsTheWidthAndSDKeepsTheAspectAtLeast1334High) {
    struct Case {
        int width, height;
        bool iPhone;
        engine::Resolution hd, sd;
    };
    // HD narrows to 1080 and keeps the aspect: 3040 x 1080 / 1440 = 2280. SD takes two thirds of
    // the HD height, at least 1334, and derives the width. From 2280 that gives 1520 and 720,
    // while 1920 gives 1280, which is raised to 1334 with a width of 750. On a small screen SD can
    // thus exceed HD. The iPhone row keeps its full width.
    const Case cases[] = {
        {1080, 1920, false, {1080, 1920, 60}, {750, 1334, 60}},
        {1080, 2400, false, {1080, 2400, 60}, {720, 1600, 60}},
        {720, 1280, false, {720, 1280, 60}, {750, 1334, 60}},
        {1440, 3040, false, {1080, 2280, 60}, {720, 1520, 60}},
        {1440, 3040, true, {1440, 3040, 60}, {959, 2026, 60}},
        {1200, 0, false, {1080, 0, 60}, {2147483647, 1334, 60}},
    };
    // The row with height 0 makes the aspect division infinite, and the SD width must then stop at
    // the largest int.
    for (const auto& c : cases) {
        const auto [hd, sd] = Settings::ComputeResolutions({c.width, c.height, 60}, c.iPhone);
        EXPECT_EQ(hd, c.hd) << c.width << "x" << c.height;
        EXPECT_EQ(sd, c.sd) << c.width << "x" << c.height;
    }
    // The same 1440 x 3040 screen now goes through a whole run on the default Android platform, so
    // the cap applies to the actual screen and not just to the computed table.
    screenWidth = 1440;
    screenHeight = 3040;
    Restart();
    Settings* settings = Start();
    EXPECT_EQ(settings->HDResolution(), (engine::Resolution{1080, 2280, 60}));
    EXPECT_EQ(engine::Screen::Width(), 1080) << "every run starts in High";
}

TEST_F(SettingsTest, TheLanguageChangesOnlyToAnotherKnownCode) {
    WriteContent("Localization/Terms.json", R"({"languages": [{"name": "English", "code": "en"},
        {"name": "French", "code": "fr"}], "terms": {}})");
    Restart();
    Settings* settings = Start();
    // The languages are read from the terms file here, before any code can be recognised.
    engine::LocalizationPackage::Current().UpdateSources();
    std::vector<std::string> raised;
    settings->CurrentLanguageChanged().Subscribe(
        [&](Settings*, std::string code) { raised.push_back(code); });
    // English is already current, the second "fr" repeats the first and "xx" is not in the terms,
    // so only one of the four calls raises the event. The event carries the code, while the
    // package reports the language by name.
    settings->ChangeCurrentLanguage("en");
    settings->ChangeCurrentLanguage("fr");
    settings->ChangeCurrentLanguage("fr");
    settings->ChangeCurrentLanguage("xx");
    EXPECT_EQ(raised, (std::vector<std::string>{"fr"}));
    EXPECT_EQ(engine::LocalizationPackage::Current().CurrentLanguage(), "French");
}

} // namespace settings_test
