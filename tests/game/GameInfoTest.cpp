/*
 * Pins the game's name constant to its exact text.
 */
#include <gtest/gtest.h>

#include "game/GameInfo.h"

TEST(GameInfo, NamesTheGame) { EXPECT_STREQ(game::kGameName, "Nightward"); }
