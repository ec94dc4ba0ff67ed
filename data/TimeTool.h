#pragma once

#include "data/GameUtil.h"

namespace zentrapix {

class TimeTool {
  public:
    // Same year and same day of the year, read from the two wall-clock values as they are.
    static bool IsSameDay(GameUtil::Time::DateTime dt1, GameUtil::Time::DateTime dt2);
};

}  // namespace zentrapix
