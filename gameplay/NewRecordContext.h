#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the new-record celebration over the game-over view; it takes no arguments.
class NewRecordContext : public BaseContext {
  public:
    NewRecordContext() : BaseContext(UIType::NewRecordView()) {}
};

}  // namespace zentrapix
