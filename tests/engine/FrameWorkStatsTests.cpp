#include <gtest/gtest.h>

#include "engine/app/FrameWorkStats.h"

namespace {

TEST(FrameWorkStats, ReportsTheMeanTheNinetyNinthPercentileAndTheSlowestFrame) {
    engine::FrameWorkStats stats;
    EXPECT_EQ(stats.Summary(60), "no frames");
    for (int i = 0; i < 99; ++i)
        stats.Add(0.00205);
    stats.Add(0.050);  // one hitch does not move the percentile
    EXPECT_EQ(stats.Summary(60),
              "100 frames: mean 2.5 ms, 99% within 2.1 ms, slowest 50.0 ms (budget 16.7 ms)");
    stats.Add(0.5);  // beyond the table: counted in its last step, still the slowest
    EXPECT_EQ(stats.Count(), 101u);
    EXPECT_NE(stats.Summary(60).find("slowest 500.0 ms"), std::string::npos);
}

}  // namespace
