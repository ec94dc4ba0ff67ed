/*
 * Checks DrawNextValue by the share of each value over many draws, by tables that offer nothing,
 * and by repeatability. Fixed seeds keep the results the same from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gameplay/NextValueDraw.h"

namespace {

using zentrapix::DrawNextValue;
using zentrapix::GameRandom;
using zentrapix::ValuePer;

TEST(NextValueDraw, OnlyValuesUpToTheMaximumAreDrawnInProportionToTheirWeights) {
    const std::vector<ValuePer> weights{{2, 40}, {4, 30}, {8, 20}, {16, 10}};
    GameRandom random(7);
    std::map<int, int> drawn;
    constexpr int kDraws = 90000;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[DrawNextValue(weights, 8, random)];

    EXPECT_EQ(drawn.count(16), 0u);
    // Without the 16 the weights sum to 90, so 2 is due 40/90 of the draws, about 40000 of 90000.
    // The tolerance of 0.01 is 900 draws, roughly six standard deviations.
    EXPECT_NEAR(drawn[2] / double(kDraws), 4.0 / 9, 0.01);
    EXPECT_NEAR(drawn[4] / double(kDraws), 3.0 / 9, 0.01);
    EXPECT_NEAR(drawn[8] / double(kDraws), 2.0 / 9, 0.01);
}

TEST(NextValueDraw, NothingToDrawGivesZero) {
    GameRandom random(1);
    EXPECT_EQ(DrawNextValue({}, 8192, random), 0);
    const std::vector<ValuePer> weightless{{2, 0}, {4, 0}};
    EXPECT_EQ(DrawNextValue(weightless, 8192, random), 0);
}

TEST(NextValueDraw, TheSameSeedDrawsTheSameValues) {
    const std::vector<ValuePer> weights{{2, 5}, {4, 3}, {8, 2}};
    GameRandom a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(DrawNextValue(weights, 8192, a), DrawNextValue(weights, 8192, b));
}

}  // namespace
