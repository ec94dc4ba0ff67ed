#pragma once

#include <string>

#include "gameplay/AutoPlayPrediction.h"
#include "gameplay/GameState.h"

namespace zentrapix::sim {

// What the simulator prints after a shot, once play is at rest again or has ended:
//   {"shot": 0, "board": [[2], [], [8], [], []], "score": 24, "combo": 2, "state": "Handle", "merges": 2}
struct ShotReport {
    int shot = 0;
    BoardNumbers board;
    int score = 0;
    int combo = 0;
    GameState state = GameState::None;
    // Bricks that popped into a partner because of this shot.
    long long merges = 0;

    std::string ToJsonLine() const;
};

// The board as the simulator writes it: [[top, …], [], …].
std::string BoardToJson(const BoardNumbers& board);

}  // namespace zentrapix::sim
