#pragma once

#include <array>
#include <vector>

namespace zentrapix {

// The board as numbers: five columns, each listed from the top brick down.
using BoardNumbers = std::array<std::vector<int>, 5>;

// What one shot would do to a board at rest, by the play controller's merge rules run on plain numbers
// (no animations, no descent): the board it would come to rest as, the score the merges add and the
// bricks they absorb.
struct ShotOutcome {
    BoardNumbers board;
    int score = 0;
    // Bricks that moved into another one and disappeared, over the whole chain.
    int merges = 0;
    // Merge passes that found something: the combo steps the shot starts.
    int passes = 0;
};

// Plays the brick `value` into `column` (0 … 4) of `board`; sideways ties run towards that column, as
// they do towards the last shot in the game.
ShotOutcome PredictShot(const BoardNumbers& board, int column, int value, int maxValue);

}  // namespace zentrapix
