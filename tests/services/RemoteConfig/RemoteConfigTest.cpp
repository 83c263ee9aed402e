/*
 * Checks how configured key and value texts become typed settings, and what callers get while the
 * service is not ready or an entry is missing or malformed. StartWith gives the entries to the
 * dummy service, frames are stepped until its wait is over, and values are then read through the
 * Parameter types or GetValue. The wait runs on game time, so a read right after the start still
 * gives defaults. Some tests clear the captured log after the wait to leave only what the reads
 * add.
 */
#include "services/RemoteConfig/RemoteConfig.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Time.h"
#include "engine/globalization/CultureInfo.h"
#include "services/RemoteConfig/DummyRemoteConfig.h"

#include <gtest/gtest.h>

namespace remote_config_test {

using services::RemoteConfig;

// A quarter is exact in binary, so frame times add up without rounding: four frames make exactly 1
// second.
constexpr float kFrame = 0.25f;

class RemoteConfigTest : public services_testing::ServiceTest {
protected:
    void TearDown() override {
        // The culture is set through a static call, so the fr-FR of one test could otherwise still
        // apply to the next.
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::InvariantCulture());
        ServiceTest::TearDown();
    }

    services::DummyRemoteConfig* StartWith(const char* testConfig, bool showWarningLogs = false) {
        services_testing::ServiceTree tree;
        auto* config = tree.Add<services::DummyRemoteConfig>("RemoteConfig");
        // Fields are written while the tree is inactive, so the service wakes with them in place.
        // The returned pointer may outlive the local tree, which holds a plain pointer and
        // destroys nothing.
        services_testing::SetField(config, "_testConfig", engine::Json::parse(testConfig));
        services_testing::SetField(config, "_showWarningLogs", showWarningLogs);
        tree.Start();
        return config;
    }
};

TEST_F(RemoteConfigTest, SettingsReadTheirDefaultsUntilTheServiceIsReady) {
    RemoteConfig::ParameterBoolean enabled("interstitial_enabled", false);
    RemoteConfig::ParameterFloat cooldown("intersititial_cooldown_after_is", 160);
    // No service at all yet.
    EXPECT_FALSE(enabled.Value());

    StartWith(R"([{"Key": "interstitial_enabled", "Value": "true"},
                  {"Key": "intersititial_cooldown_after_is", "Value": "42.5"}])");
    StepSeconds(1, kFrame);
    EXPECT_FALSE(enabled);
    EXPECT_FLOAT_EQ(cooldown, 160);

    // Four frames still gave the defaults; the fifth brings the configured texts into effect. Both
    // parameters were built before any service existed, so a default once read must not be kept.
    Step(1, kFrame);
    EXPECT_TRUE(enabled);
    EXPECT_FLOAT_EQ(cooldown, 42.5f);
}

TEST_F(RemoteConfigTest, ReadyIsRaisedOnceAndLogged) {
    int raised = 0;
    RemoteConfig::Ready().Subscribe([&] { ++raised; });
    StartWith("[]");
    // Twenty frames run well past the fifth, on which the service turns ready, so a second raise
    // would show up.
    StepSeconds(5, kFrame);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(TaggedLines("RemoteConfig"), (std::vector<std::string>{"Ready"}));
}

TEST_F(RemoteConfigTest, WhileGameTimeStandsStillTheServiceNeverBecomesReady) {
    engine::Time::SetTimeScale(0);
    auto* config = StartWith(R"([{"Key": "banners_enabled", "Value": "True"}])");
    StepSeconds(10, kFrame);

    EXPECT_FALSE(config->IsReady());
    EXPECT_FALSE(RemoteConfig::ParameterBoolean("banners_enabled", false));
    EXPECT_TRUE(TaggedLines("RemoteConfig").empty());
}

TEST_F(RemoteConfigTest, KeysMatchExactlyAndTheFirstEntryWins) {
    auto* config = StartWith(R"([{"Key": "count", "Value": "1"}, {"Key": "count", "Value": "2"},
                                 {"Key": "Name", "Value": "upper"}, {"Key": "name", "Value": "lower"}])");
    StepSeconds(2, kFrame);

    EXPECT_EQ(config->GetValue<int>("count", 0), 1);
    EXPECT_EQ(RemoteConfig::ParameterString("name", "none").Value(), "lower");
    EXPECT_EQ(RemoteConfig::ParameterString("NAME", "none").Value(), "none");
}

TEST_F(RemoteConfigTest, TextsConvertUnderTheInvariantCultureOrGiveTheDefault) {
    // French writes a decimal comma, so "12.5" parses only if the current culture is ignored.
    engine::CultureInfo::SetCurrentCulture("fr-FR");
    StartWith(R"([{"Key": "real", "Value": "12.5"}, {"Key": "whole", "Value": " -12 "},
                  {"Key": "half", "Value": "12.5"}, {"Key": "flag", "Value": "fAlSe"},
                  {"Key": "empty", "Value": ""}, {"Key": "none", "Value": null},
                  {"Key": "big", "Value": "1,000.25"}, {"Key": "huge", "Value": "3000000000"}])");
    StepSeconds(2, kFrame);
    logs.clear();

    EXPECT_FLOAT_EQ(RemoteConfig::ParameterFloat("real", 0), 12.5f);
    EXPECT_DOUBLE_EQ(RemoteConfig::ParameterDouble("big", 0), 1000.25);
    EXPECT_EQ(RemoteConfig::ParameterInt("whole", 0).Value(), -12);
    EXPECT_TRUE(RemoteConfig::ParameterBoolean("flag", true).Value() == false);
    EXPECT_EQ(RemoteConfig::ParameterString("empty", "x").Value(), "");
    EXPECT_TRUE(TaggedLines("RemoteConfig").empty());

    // A failed conversion returns the default and logs one error. 3000000000 exceeds the Int32
    // limit of 2147483647, while the null entry gives 4 without a line, so four reads leave three
    // errors.
    EXPECT_EQ(RemoteConfig::ParameterInt("half", 7).Value(), 7);
    EXPECT_EQ(RemoteConfig::ParameterBoolean("empty", true).Value(), true);
    EXPECT_EQ(RemoteConfig::ParameterInt("huge", 3).Value(), 3);
    EXPECT_EQ(RemoteConfig::ParameterInt("none", 4).Value(), 4);
    EXPECT_EQ(
        TaggedLines("RemoteConfig"),
        (std::vector<std::string>{
            "Error on Int32 value \"12.5\": Input string was not in a correct format.",
            "Error on Boolean value \"\": String '' was not recognized as a valid Boolean.",
            "Error on Int32 value \"3000000000\": Value was either too large or too small for an Int32."}));
    EXPECT_EQ(CountLogs(engine::LogType::Error), 3u);
}

TEST_F(RemoteConfigTest, MissingKeysAreWarnedAboutOnlyWhenAsked) {
    auto* quiet = StartWith("[]");
    StepSeconds(2, kFrame);
    logs.clear();
    EXPECT_EQ(quiet->GetValue<float>("missing", 2.5f), 2.5f);
    EXPECT_TRUE(logs.empty());

    // Switched on while the service runs: the flag has to be consulted at lookup, not copied at
    // the start.
    services_testing::SetField(quiet, "_showWarningLogs", true);
    EXPECT_TRUE(quiet->GetValue<bool>("missing", true));
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "RemoteConfig \u25BA \"missing\": key not found, defaulting to \"True\""));
}

} // namespace remote_config_test
