#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the first-run guide; it takes no arguments.
class LaunchGuideContext : public BaseContext {
  public:
    LaunchGuideContext() : BaseContext(UIType::LaunchGuideView()) {}
};

}  // namespace zentrapix
