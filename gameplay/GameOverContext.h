#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the game-over view: the final score, the best score as it was when the game started, and
// whether this game beat it.
class GameOverContext : public BaseContext {
  public:
    GameOverContext(int score, int hightScore, bool newHighScore)
        : BaseContext(UIType::GameOverView()),
          score(score),
          hightScore(hightScore),
          newHighScore(newHighScore) {}

    int score;
    int hightScore;
    bool newHighScore;
};

}  // namespace zentrapix
