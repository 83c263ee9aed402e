/*
 * Changes the resolution twice and checks which screen values follow the call and which stay.
 */
#include "engine/core/Screen.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScreenTest : public testing_support::EngineTest {};

TEST_F(ScreenTest, AnAskedResolutionKeepsTheModeAndARefreshRateOfZeroKeepsTheCurrentOne) {
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1080, 1920, 60}));
    EXPECT_TRUE(Screen::FullScreen());
    // Set smaller than the screen first, so the full 720 by 1280 area afterwards shows that it was
    // replaced.
    Screen::SetSafeArea(Rect(0, 100, 1080, 1700));

    Screen::SetResolution(720, 1280, false, 90);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{720, 1280, 90}));
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 720, 1280)) << "the safe area follows the new size";

    // The rate kept is the 90 from the previous call, not the initial 60.
    Screen::SetResolution(750, 1334, true, 0);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{750, 1334, 90}));
    EXPECT_TRUE(Screen::FullScreen());
}

} // namespace
