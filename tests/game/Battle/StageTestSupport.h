/*
 * Brings a test to the point where a stage's board can be played: the default level is loaded and
 * frames are stepped until it reports Battle.
 */
#pragma once

#include "../GameTestSupport.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"

#include <gtest/gtest.h>

namespace game_testing {

// A bundled stage, entered from the hub and stepped into its first round.
class StageTest : public GameTest {
protected:
    using Level = game::GameLevelOf<game::ArenaLevel>;

    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        TheGame()->LoadDefaultLevel();
        // Bounded at 200 frames, about 6.7 s, so a level that never reaches Battle fails the
        // asserts below instead of hanging.
        for (int i = 0; i < 200 && !(Level::Current() &&
                                     Level::Current()->State() == game::ArenaLevel::StateType::Battle);
             ++i)
            Step(1, 1.f / 30.f);
        ASSERT_NE(Level::Current(), nullptr);
        ASSERT_EQ(Level::Current()->State(), game::ArenaLevel::StateType::Battle);
        board = Level::Current()->GetPlayerBoard();
    }
    void Settle() {
        // Stops after 120 frames, 4 s, even if the board still moves.
        for (int i = 0; i < 120 && board->Animating(); ++i)
            Step(1, 1.f / 30.f);
    }
    game::PlayerBoard* board = nullptr;
};

} // namespace game_testing
