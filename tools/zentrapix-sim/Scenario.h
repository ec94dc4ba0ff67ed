#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/AutoPlayPrediction.h"

namespace zentrapix::sim {

// One shot of a scenario: a column and, optionally, the value to shoot (absent: the previewed value).
struct ScenarioShot {
    int column = 0;
    std::optional<int> value;
};

// A scenario of zentrapix-sim, read from one JSON object:
//
//   {"seed": 1, "maxValue": 8192, "tutorialDone": true,
//    "downSpeed": 0,                     optional; 0 freezes the descent, absent keeps the game's own
//    "giveMoneyForCombineTimes": 100,    optional; absent keeps the scene's setting
//    "board": [[2, 4], [], [8], [], []], optional; five columns, top brick first
//    "lastShot": -1,                     optional
//    "shots": [{"column": 2, "value": 8}]}
struct Scenario {
    static constexpr int kColumns = 5;
    static constexpr int kMaxRows = 7;
    static constexpr int kLargestMaxValue = 8192;

    uint64_t seed = 1;
    int maxValue = kLargestMaxValue;
    bool tutorialDone = true;
    std::optional<float> downSpeed;
    std::optional<int> giveMoneyForCombineTimes;
    std::optional<BoardNumbers> board;
    int lastShot = -1;
    std::vector<ScenarioShot> shots;

    // The scenario of a JSON text, or nullopt with `error` saying in one line what is wrong.
    static std::optional<Scenario> Parse(std::string_view text, std::string& error);
};

}  // namespace zentrapix::sim
