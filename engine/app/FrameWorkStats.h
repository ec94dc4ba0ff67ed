#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

// How long the frames of a run took to compute and draw, without the wait for the next frame: the
// headroom left under the frame budget. Counted in 0.1 ms steps up to 100 ms, so that a run of any
// length keeps the same small table; reported once, at the end of a paced run.
class FrameWorkStats {
  public:
    void Add(double seconds) {
        const double ms = std::max(0.0, seconds * 1e3);
        ++m_Buckets[std::min(kBuckets - 1, static_cast<size_t>(ms / kBucketMs))];
        m_SumMs += ms;
        m_SlowestMs = std::max(m_SlowestMs, ms);
        ++m_Count;
    }
    uint64_t Count() const { return m_Count; }

    // "3600 frames: mean 4.1 ms, 99% within 6.3 ms, slowest 12.0 ms (budget 16.7 ms)"
    std::string Summary(int targetFrameRate) const {
        if (m_Count == 0)
            return "no frames";
        // The upper edge of the bucket that holds the 99th percentile.
        const uint64_t wanted = (m_Count * 99 + 99) / 100;
        uint64_t seen = 0;
        size_t bucket = 0;
        while (bucket + 1 < kBuckets && (seen += m_Buckets[bucket]) < wanted)
            ++bucket;
        const double p99 = std::min(m_SlowestMs, static_cast<double>(bucket + 1) * kBucketMs);
        char text[160];
        std::snprintf(text, sizeof text,
                      "%llu frames: mean %.1f ms, 99%% within %.1f ms, slowest %.1f ms (budget %.1f ms)",
                      static_cast<unsigned long long>(m_Count), m_SumMs / static_cast<double>(m_Count), p99,
                      m_SlowestMs, 1e3 / std::max(1, targetFrameRate));
        return text;
    }

  private:
    static constexpr size_t kBuckets = 1000;
    static constexpr double kBucketMs = 0.1;

    std::array<uint64_t, kBuckets> m_Buckets{};
    uint64_t m_Count = 0;
    double m_SumMs = 0;
    double m_SlowestMs = 0;
};

}  // namespace engine
