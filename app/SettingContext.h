#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the settings dialog; it takes no arguments.
class SettingContext : public BaseContext {
  public:
    SettingContext() : BaseContext(UIType::SettingView()) {}
};

}  // namespace zentrapix
