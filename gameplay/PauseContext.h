#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the pause view with the running game's score and the best score of its start.
class PauseContext : public BaseContext {
  public:
    PauseContext(int score, int highScore)
        : BaseContext(UIType::PauseView()), score(score), highScore(highScore) {}

    int score;
    int highScore;
};

}  // namespace zentrapix
