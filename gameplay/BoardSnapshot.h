#pragma once

#include <map>
#include <vector>

namespace zentrapix {

// What an unfinished game saves of the board: the numbers of each column the board has (top first),
// the value counters (2 … 8192) and how far the board has come down.
struct BoardSnapshot {
    std::map<int, std::vector<int>> columns;
    std::map<int, int> brickNumDic;
    float downValue = 0;
};

}  // namespace zentrapix
