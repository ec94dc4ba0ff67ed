#include <gtest/gtest.h>

#include <set>

#include "gameplay/AutoPlayer.h"
#include "gameplay/GameRandom.h"

namespace {

using zentrapix::AutoPlayer;
using zentrapix::BoardNumbers;
using zentrapix::GameRandom;
using zentrapix::PredictShot;

struct PredictionCase {
    const char* name;
    BoardNumbers board;
    int column;
    int value;
    int maxValue;
    BoardNumbers rest;
    int merges;
    int score;
};

// The bot's prediction follows the play controller's merge rules, chains included.
TEST(AutoPlayPrediction, PlaysTheMergeRulesOutToRest) {
    const PredictionCase cases[] = {
        {"into an empty column", {{{}, {}, {}, {}, {}}}, 3, 2, 8192, {{{}, {}, {}, {2}, {}}}, 0, 0},
        {"pair towards the shot", {{{}, {2}, {}, {}, {}}}, 0, 2, 8192, {{{4}, {}, {}, {}, {}}}, 1, 4},
        {"vertical pair: the upper absorbs",
         {{{}, {}, {4}, {}, {}}},
         2,
         4,
         8192,
         {{{}, {}, {8}, {}, {}}},
         1,
         8},
        {"chain of two passes", {{{4}, {2}, {}, {}, {}}}, 1, 2, 8192, {{{}, {8}, {}, {}, {}}}, 2, 12},
        {"T of four", {{{}, {8}, {8}, {8}, {}}}, 2, 8, 8192, {{{}, {}, {64}, {}, {}}}, 3, 64},
        {"line of four", {{{8}, {8}, {}, {8}, {}}}, 2, 8, 8192, {{{}, {}, {64}, {}, {}}}, 3, 64},
        {"capped at the maximum", {{{}, {4}, {}, {}, {}}}, 0, 4, 8, {{{8}, {}, {}, {}, {}}}, 1, 8},
        {"the maximum never merges", {{{8}, {}, {}, {}, {}}}, 1, 8, 8, {{{8}, {8}, {}, {}, {}}}, 0, 0},
    };
    for (const PredictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = PredictShot(c.board, c.column, c.value, c.maxValue);
        EXPECT_EQ(outcome.board, c.rest);
        EXPECT_EQ(outcome.merges, c.merges);
        EXPECT_EQ(outcome.score, c.score);
    }
}

TEST(AutoPlayPrediction, AClosedRingOfEqualBricksBecomesOneBrickOfEightTimesItsNumber) {
    // A 2 x 2 square of 4s once the shot lands: the top left absorbs the other three, as the play
    // controller counts a ring.
    const auto outcome = PredictShot({{{4, 4}, {4}, {}, {}, {}}}, 1, 4, 8192);
    EXPECT_EQ(outcome.board, (BoardNumbers{{{32}, {}, {}, {}, {}}}));
    EXPECT_EQ(outcome.merges, 3);
}

TEST(AutoPlayer, ChoosesTheColumnThatMergesMost) {
    // A 4 into column 3 makes a line of three 4s with the bricks of columns 2 and 4 (two merges);
    // the other columns merge once at most.
    const BoardNumbers board{{{2}, {16, 2}, {4}, {}, {4}}};
    EXPECT_EQ(AutoPlayer::ChooseColumn(board, 4, 8192), 3);
}

TEST(AutoPlayer, EqualMergesGoToTheShortestColumn) {
    // The 4 merges once under column 1's 4 and once beside it in the empty column 2.
    const BoardNumbers board{{{2}, {4}, {}, {16, 32}, {16}}};
    EXPECT_EQ(AutoPlayer::ChooseColumn(board, 4, 8192), 2);
}

TEST(AutoPlayer, WithoutMergesItFillsTheShortestColumnAndKeepsClearOfTheLine) {
    const std::vector<int> six{2, 4, 2, 4, 2, 4};
    const BoardNumbers board{{six, six, {8, 16, 8, 16, 8}, six, six}};
    EXPECT_EQ(AutoPlayer::ChooseColumn(board, 64, 8192), 2);

    // Every column full but the last: only it keeps the game going.
    const BoardNumbers nearlyFull{{six, six, six, six, {8, 16, 8, 16, 8}}};
    EXPECT_EQ(AutoPlayer::ChooseColumn(nearlyFull, 64, 8192), 4);
}

TEST(AutoPlayer, EquallyGoodColumnsAreDrawnFromTheGameStream) {
    const BoardNumbers empty{};
    std::set<int> chosen;
    GameRandom random(3);
    for (int i = 0; i < 100; ++i)
        chosen.insert(AutoPlayer::ChooseColumn(empty, 2, 8192, &random));
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(AutoPlayer::ChooseColumn(empty, 2, 8192), 0);
}

}  // namespace
