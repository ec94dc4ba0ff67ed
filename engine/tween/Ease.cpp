/*
 * Maps linear progress to eased progress and translates between curves and their names. EaseValue
 * settles the ends itself and passes just the range between 0 and 1 to Evaluate, whose formulas
 * count on that: the Circ square roots, for one, could get a negative argument outside it. Name
 * lookups in both directions share one table, separate from the formulas, so a new curve needs an
 * entry in both places.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Penner's overshoot for the Back family (about 10% past the target).
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Elastic period 0.3 of the unit interval, amplitude 1.
constexpr double kElasticPeriod = 2 * kPi / 3;
// The in-out formula multiplies t by 20, so one swing takes 4.5 / 20 = 0.225 of the whole time,
// which is 0.45 of each half.
constexpr double kElasticInOutPeriod = 2 * kPi / 4.5;

// Four parabolas that meet at 1, each dipping less than the one before. Since n equals d squared,
// the first reaches n * (1 / d)^2 = 1 at t = 1 / 2.75, and the next three bottom out at 0.75,
// 0.9375 and 0.984375. For t = 0.5 the second arc gives 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In-out curves for the power family: the in-curve over the first half, mirrored over the second.
double InOutPower(double t, int power) {
    // Both halves give 0.5 at the middle. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
    // 0.75 gives 1 - 0.25 / 2 = 0.875.
    if (t < 0.5)
        return std::pow(2, power - 1) * std::pow(t, power);
    return 1 - std::pow(-2 * t + 2, power) / 2;
}

double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Near 0 this tends to 2^-10, about 0.001, not to 0, so the exact start comes from
            // EaseValue.
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack:
            // Negative until t passes 1.70158 / 2.70158, about 0.63: t = 0.5 gives about -0.088, a
            // pull back before the move.
            return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const double u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr double c = kBackInOutOvershoot;
            if (t < 0.5)
                return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            const double u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InElastic:
            // The shift of 10.75 puts the sine at -1 when t is 1, so the curve ends on 1 at full
            // amplitude.
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kElasticPeriod) + 1;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod)) / 2
                       : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod) / 2 +
                             1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
            // / 2, about 0.117.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// EaseFromName and EaseName both search this list; a curve missing here could not be found by name
// and would be reported as "Linear".
constexpr std::array kNames{
    NamedEase{"Linear", Ease::Linear},           NamedEase{"InSine", Ease::InSine},
    NamedEase{"OutSine", Ease::OutSine},         NamedEase{"InOutSine", Ease::InOutSine},
    NamedEase{"InQuad", Ease::InQuad},           NamedEase{"OutQuad", Ease::OutQuad},
    NamedEase{"InOutQuad", Ease::InOutQuad},     NamedEase{"InCubic", Ease::InCubic},
    NamedEase{"OutCubic", Ease::OutCubic},       NamedEase{"InOutCubic", Ease::InOutCubic},
    NamedEase{"InQuart", Ease::InQuart},         NamedEase{"OutQuart", Ease::OutQuart},
    NamedEase{"InOutQuart", Ease::InOutQuart},   NamedEase{"InQuint", Ease::InQuint},
    NamedEase{"OutQuint", Ease::OutQuint},       NamedEase{"InOutQuint", Ease::InOutQuint},
    NamedEase{"InExpo", Ease::InExpo},           NamedEase{"OutExpo", Ease::OutExpo},
    NamedEase{"InOutExpo", Ease::InOutExpo},     NamedEase{"InCirc", Ease::InCirc},
    NamedEase{"OutCirc", Ease::OutCirc},         NamedEase{"InOutCirc", Ease::InOutCirc},
    NamedEase{"InBack", Ease::InBack},           NamedEase{"OutBack", Ease::OutBack},
    NamedEase{"InOutBack", Ease::InOutBack},     NamedEase{"InElastic", Ease::InElastic},
    NamedEase{"OutElastic", Ease::OutElastic},   NamedEase{"InOutElastic", Ease::InOutElastic},
    NamedEase{"InBounce", Ease::InBounce},       NamedEase{"OutBounce", Ease::OutBounce},
    NamedEase{"InOutBounce", Ease::InOutBounce},
};

}  // namespace

// NaN fails t > 0 and so gives 0, as any negative t does.
float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands precisely on its end value
    // (the formulas above are off by an ulp there for some curves, e.g. Expo and Back).
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return static_cast<float>(Evaluate(ease, t));
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The comparison is exact, case included, so "outback" finds nothing.
    for (const auto& entry : kNames)
        if (entry.name == name)
            return entry.ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& entry : kNames)
        if (entry.ease == ease)
            return entry.name;
    return "Linear";
}

}  // namespace engine
