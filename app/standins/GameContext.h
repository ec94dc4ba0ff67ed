#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix::standins {

// Stands in for the game view's context until the in-game views are built.
class GameContext : public BaseContext {
  public:
    GameContext() : BaseContext(UIType::GameView()) {}
};

}  // namespace zentrapix::standins
