/*
 * Checks the easing functions by value and by name. A table of known points pins the shape of the
 * curves, loops over the full list check the ends and the clamping outside 0 to 1, and a last test
 * takes names to values and back. The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// Kept by hand: a new curve has to be added here, or the end-point and name tests pass without
// looking at it.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// One point on a curve: at input t the eased value should be the expected one. For InOutCubic at
// 0.25 that is 4 * 0.25^3 = 0.0625. Back and Elastic rows may lie outside 0 to 1, since those
// curves overshoot.
struct Known {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the standard curve definitions.
constexpr Known kKnownValues[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, MatchesTheStandardCurves) {
    for (const auto& known : kKnownValues) {
        // A small tolerance absorbs float rounding in the sine, root and power curves, where exact
        // equality would be too strict.
        EXPECT_NEAR(engine::EaseValue(known.ease, known.t), known.expected, 2e-6)
            << engine::EaseName(known.ease) << "(" << known.t << ")";
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        const std::string name(engine::EaseName(ease));
        // The ends are compared exactly, so that a finished tween lands on its target value
        // without a rounding remainder.
        EXPECT_EQ(engine::EaseValue(ease, 0), 0.f) << name;
        EXPECT_EQ(engine::EaseValue(ease, 1), 1.f) << name;
        // Outside the unit interval the curve holds its ends rather than extrapolating.
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.f) << name;
        EXPECT_EQ(engine::EaseValue(ease, 1.5f), 1.f) << name;
        // Continuous at the ends: no jump on the first or last frame (Circ is steep there, Expo
        // jumps by 2^-10 by definition).
        EXPECT_NEAR(engine::EaseValue(ease, 1e-6f), 0.f, 0.01f) << name;
        // The margin of 0.01 leaves room for the steep curves: OutCirc at 1e-6 is already about
        // sqrt(2e-6) = 0.0014.
        EXPECT_NEAR(engine::EaseValue(ease, 1 - 1e-6f), 1.f, 0.01f) << name;
    }
}

// Only the InOut curves are symmetric about the middle; InQuad, for one, gives 0.25 there. The
// table of known values has no InOutElastic row, so this is its mid-curve check.
TEST(EaseTest, InOutCurvesPassThroughTheMiddle) {
    for (Ease ease :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(engine::EaseValue(ease, 0.5f), 0.5f, 1e-6) << engine::EaseName(ease);
}

TEST(EaseTest, NamesParseBothWays) {
    for (Ease ease : kAllEases)
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    // Literal names are needed as well: the round trip above would still pass if both directions
    // agreed on a wrong spelling.
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(engine::EaseName(Ease::InOutElastic), "InOutElastic");
    // Parsing wants the whole name exactly: wrong case, a trailing space or a mere prefix such as
    // "In" gives no value.
    for (const char* bad : {"", "outback", "OutBack ", "Bogus", "In"})
        EXPECT_FALSE(engine::EaseFromName(bad).has_value()) << "'" << bad << "'";
}

}  // namespace
