/*
 * Sets the shadow quality and the vertical sync count, and checks that bad values are refused and
 * that a restart brings back the defaults.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Exceptions.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class QualitySettingsTest : public testing_support::EngineTest {};

TEST_F(QualitySettingsTest, ShadowsAndVerticalSyncAreKeptAndOutOfRangeValuesRefused) {
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    EXPECT_EQ(QualitySettings::VSyncCount(), 1);

    // Both values differ from the defaults, so the last checks would notice a refused call that
    // reset a setting instead of leaving it alone.
    QualitySettings::SetShadows(ShadowQuality::HardOnly);
    QualitySettings::SetVSyncCount(0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);

    // The cast is needed to hand the setter a number outside the range it accepts.
    EXPECT_THROW(QualitySettings::SetShadows(static_cast<ShadowQuality>(3)), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetVSyncCount(5), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetVSyncCount(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
}

TEST_F(QualitySettingsTest, EachEngineStartsFromTheDefaults) {
    QualitySettings::SetShadows(ShadowQuality::Disable);
    Restart();
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
}

} // namespace
