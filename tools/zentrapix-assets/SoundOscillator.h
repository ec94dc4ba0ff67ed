#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zentrapix {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One oscillator of a voice. Square and saw are band-limited with polyBLEP so high notes do not alias
// into whistles; noise comes from a seeded generator, so a recipe always renders the same samples.
// Next runs once per sample of every voice, so it lives here where the synthesiser can inline it.
class SoundOscillator {
  public:
    SoundOscillator(Waveform wave, uint32_t seed);

    // The next sample in -1..1. `increment`: frequency in cycles per sample; `phaseShift`: phase
    // modulation in cycles (FM).
    float Next(double increment, double phaseShift = 0) {
        if (m_Wave == Waveform::Noise)
            return NextNoise();
        const double phase = Wrap(m_Phase + phaseShift);
        m_Phase = Wrap(m_Phase + increment);
        switch (m_Wave) {
            case Waveform::Sine:
                return static_cast<float>(Sine(phase));
            case Waveform::Triangle:
                // Starts at zero and rises, like the sine.
                return static_cast<float>(1 - 4 * std::abs(Wrap(phase + 0.25) - 0.5));
            case Waveform::Square:
                return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, increment) -
                                          PolyBlep(Wrap(phase + 0.5), increment));
            case Waveform::Saw:
                return static_cast<float>(2 * phase - 1 - PolyBlep(phase, increment));
            case Waveform::Noise:
                break;
        }
        return 0;
    }

    // sin(2 pi cycles), good to 1e-7: a polynomial, as libm's sine dominated the bake's time.
    static double Sine(double cycles) {
        // Fold onto a quarter turn either side of zero, where the Taylor series to x^13 is within 6e-8.
        double q = cycles - std::floor(cycles + 0.5);  // -0.5..0.5
        if (q > 0.25)
            q = 0.5 - q;
        else if (q < -0.25)
            q = -0.5 - q;
        const double x = 2 * std::numbers::pi * q;
        const double x2 = x * x;
        constexpr double k3 = -1.0 / 6, k5 = -1.0 / 20, k7 = -1.0 / 42, k9 = -1.0 / 72, k11 = -1.0 / 110,
                         k13 = -1.0 / 156;
        return x * (1 + x2 * k3 *
                            (1 + x2 * k5 * (1 + x2 * k7 * (1 + x2 * k9 * (1 + x2 * k11 * (1 + x2 * k13))))));
    }

  private:
    static double Wrap(double phase) { return phase - std::floor(phase); }

    // The correction that smooths a unit step at phase 0 over one sample on either side of it.
    static double PolyBlep(double phase, double increment) {
        if (phase < increment) {
            const double x = phase / increment;
            return x + x - x * x - 1;
        }
        if (phase > 1 - increment) {
            const double x = (phase - 1) / increment;
            return x * x + x + x + 1;
        }
        return 0;
    }

    float NextNoise() {
        m_NoiseState ^= m_NoiseState << 13;
        m_NoiseState ^= m_NoiseState >> 17;
        m_NoiseState ^= m_NoiseState << 5;
        return static_cast<float>(m_NoiseState / 2147483648.0 - 1.0);
    }

    Waveform m_Wave;
    double m_Phase = 0;  // cycles, 0..1
    uint32_t m_NoiseState;
};

}  // namespace zentrapix
