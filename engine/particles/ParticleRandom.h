#pragma once

#include <cstdint>

namespace engine {

// A small, fast generator (xorshift64*) whose sequence is the same on every platform, so that a
// particle system with a fixed seed plays the same way in every run.
class ParticleRandom {
  public:
    explicit ParticleRandom(uint32_t seed = 1) { Reseed(seed); }

    void Reseed(uint32_t seed) {
        // Spread the seed over the state (splitmix64); the state must never be zero.
        uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        m_State = (z ^ (z >> 31)) | 1u;
    }

    uint32_t NextUInt() {
        m_State ^= m_State >> 12;
        m_State ^= m_State << 25;
        m_State ^= m_State >> 27;
        return static_cast<uint32_t>((m_State * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextUInt() >> 8) * (1.f / 16777216.f); }
    float Range(float min, float max) { return min + (max - min) * Next01(); }
    // Uniform in [min, max], both included.
    int RangeInclusive(int min, int max) {
        if (max <= min)
            return min;
        const auto span = static_cast<uint32_t>(max - min) + 1u;
        return min + static_cast<int>(NextUInt() % span);
    }

  private:
    uint64_t m_State = 1;
};

}  // namespace engine
