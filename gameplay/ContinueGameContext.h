#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the continue-or-new view over a saved board at the start of a game.
class ContinueGameContext : public BaseContext {
  public:
    ContinueGameContext() : BaseContext(UIType::ContinueGameView()) {}
};

}  // namespace zentrapix
