/*
 * Writes the result of a shot as one line of JSON, built by joining strings, with the board nested
 * as a list of columns.
 */
#include "tools/zentrapix-sim/ShotReport.h"

namespace zentrapix::sim {

// Separators go before every item but the first, and an empty column still prints: {2, 4} and {}
// give [[2, 4], []].
std::string BoardToJson(const BoardNumbers& board) {
    std::string out = "[";
    for (size_t c = 0; c < board.size(); ++c) {
        out += c ? ", [" : "[";
        for (size_t r = 0; r < board[c].size(); ++r)
            out += (r ? ", " : "") + std::to_string(board[c][r]);
        out += "]";
    }
    return out + "]";
}

std::string ShotReport::ToJsonLine() const {
    return "{\"shot\": " + std::to_string(shot) + ", \"board\": " + BoardToJson(board) +
           ", \"score\": " + std::to_string(score) + ", \"combo\": " + std::to_string(combo) +
           ", \"state\": \"" + std::string(ToString(state)) + "\", \"merges\": " + std::to_string(merges) +
           "}";
}

}  // namespace zentrapix::sim
