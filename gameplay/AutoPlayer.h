#pragma once

#include "gameplay/AutoPlayPrediction.h"

namespace zentrapix {

class GameRandom;

// The bot's choice of column, over the board as numbers: the column where the shot would merge the
// most bricks (its chain played out by the merge rules), ties to the shortest column, and never a
// column that would be left with 7 rows (the game-over line) while another column is not.
class AutoPlayer {
  public:
    static constexpr int kColumns = 5;
    static constexpr int kFatalRows = 7;

    // `ties` draws among columns that are equally good; without it the leftmost is taken.
    static int ChooseColumn(const BoardNumbers& board, int value, int maxValue, GameRandom* ties = nullptr);
};

}  // namespace zentrapix
