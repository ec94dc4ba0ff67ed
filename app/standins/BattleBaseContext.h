#pragma once

#include "ui/BaseContext.h"

namespace zentrapix::standins {

// Stands in for the base of the battle views' contexts, which the back key closes instead of
// asking to quit.
class BattleBaseContext : public BaseContext {
  public:
    using BaseContext::BaseContext;
};

}  // namespace zentrapix::standins
