#include "tools/zentrapix-assets/SoundFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentrapix {

void SoundFilter::Tune(double cutoffHz, double q, int sampleRate) {
    // Near Nyquist the pre-warped gain explodes; a cutoff that high is no filter at all anyway.
    const double cutoff = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
    const double g = std::tan(std::numbers::pi * cutoff / sampleRate);
    m_K = 1 / std::max(q, 0.05);
    m_A1 = 1 / (1 + g * (g + m_K));
    m_A2 = g * m_A1;
    m_A3 = g * m_A2;
}

}  // namespace zentrapix
