#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Shows the full-screen loading view while a scene loads.
class SceneLoadingContext : public BaseContext {
  public:
    SceneLoadingContext() : BaseContext(UIType::SceneLoadingView()) {}
};

}  // namespace zentrapix
