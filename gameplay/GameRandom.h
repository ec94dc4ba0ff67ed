#pragma once

#include <cstdint>
#include <random>

namespace zentrapix {

// The game's random numbers: next values, the money token's column, the bot's ties. One stream for
// the whole run, seeded by `--seed` (or from the clock), so a seeded run plays the same game again.
class GameRandom {
  public:
    explicit GameRandom(uint64_t seed = 1) : m_Engine(seed) {}

    // The stream of the running program.
    static GameRandom& Shared();
    static void SeedShared(uint64_t seed) { Shared().m_Engine.seed(seed); }

    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min)
            return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_Engine);
    }

  private:
    std::mt19937_64 m_Engine;
};

}  // namespace zentrapix
