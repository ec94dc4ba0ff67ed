#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the help dialog; it takes no arguments.
class HelpContext : public BaseContext {
  public:
    HelpContext() : BaseContext(UIType::HelpView()) {}
};

}  // namespace zentrapix
