#pragma once

namespace zentrapix {

enum class FilterType { None, LowPass, HighPass, BandPass };

// A state-variable filter in its trapezoidal (zero-delay feedback) form: it stays stable and quiet
// while its cutoff sweeps, which is what swooshes and "wah"s do. The band-pass peaks at unity gain.
// Process runs once per sample, so it lives here where the synthesiser can inline it.
class SoundFilter {
  public:
    explicit SoundFilter(FilterType type = FilterType::None) : m_Type(type) {}

    // q: resonance, 0.707 is flat; higher rings at the cutoff.
    void Tune(double cutoffHz, double q, int sampleRate);

    float Process(float input) {
        if (m_Type == FilterType::None)
            return input;
        const double v3 = input - m_Ic2;
        const double v1 = m_A1 * m_Ic1 + m_A2 * v3;
        const double v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
        m_Ic1 = 2 * v1 - m_Ic1;
        m_Ic2 = 2 * v2 - m_Ic2;
        switch (m_Type) {
            case FilterType::LowPass:
                return static_cast<float>(v2);
            case FilterType::HighPass:
                return static_cast<float>(input - m_K * v1 - v2);
            case FilterType::BandPass:
                return static_cast<float>(m_K * v1);
            case FilterType::None:
                break;
        }
        return input;
    }

  private:
    FilterType m_Type;
    double m_K = 1.414;  // 1 / q
    double m_A1 = 0, m_A2 = 0, m_A3 = 0;
    double m_Ic1 = 0, m_Ic2 = 0;  // the two integrators' states
};

}  // namespace zentrapix
