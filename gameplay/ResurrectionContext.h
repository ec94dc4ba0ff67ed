#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// Opens the revival offer; the view shows one heart per revival left.
class ResurrectionContext : public BaseContext {
  public:
    explicit ResurrectionContext(int heartCount)
        : BaseContext(UIType::ResurrectionView()), heartCount(heartCount) {}

    int heartCount;
};

}  // namespace zentrapix
