#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the game screen; the app-wide manager pushes it once the game scene has loaded.
class GameContext : public BaseContext {
  public:
    GameContext() : BaseContext(UIType::GameView()) {}
};

}  // namespace zentrapix
