#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix::standins {

// Stands in for the first-run guide's context until the guide is built.
class LaunchGuideContext : public BaseContext {
  public:
    LaunchGuideContext() : BaseContext(UIType::LaunchGuideView()) {}
};

}  // namespace zentrapix::standins
