/*
 * Builds the one shared generator on first use, seeded from the steady clock's tick count.
 */
#include "gameplay/GameRandom.h"

#include <chrono>

namespace zentrapix {

GameRandom& GameRandom::Shared() {
    static GameRandom shared(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

}  // namespace zentrapix
