/*
 * Checks that a haptic preset is played and recorded only after initialisation and while haptics
 * are switched on.
 */
#include "engine/platform/Haptics.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace haptics_test {

using engine::HapticPreset;
using engine::Haptics;

class HapticsTest : public testing_support::EngineTest {};

TEST_F(HapticsTest, RecordsPresetsOnlyWhenInitialisedAndOn) {
    EXPECT_FALSE(Haptics::PlayPreset(HapticPreset::Success)) << "not initialised";
    Haptics::Initialize();
    EXPECT_TRUE(Haptics::HapticsActive());
    EXPECT_TRUE(Haptics::PlayPreset(HapticPreset::LightImpact));
    Haptics::SetHapticsActive(false);
    EXPECT_FALSE(Haptics::PlayPreset(HapticPreset::Failure));
    Haptics::SetHapticsActive(true);
    EXPECT_TRUE(Haptics::PlayPreset(HapticPreset::Selection));
    // Success came before initialisation and Failure while switched off. Both were refused with
    // false, so they must be missing from the record.
    EXPECT_EQ(Haptics::Current().Played(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Selection}));
}

} // namespace haptics_test
