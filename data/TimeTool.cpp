#include "data/TimeTool.h"

namespace zentrapix {

bool TimeTool::IsSameDay(GameUtil::Time::DateTime dt1, GameUtil::Time::DateTime dt2) {
    // One calendar day is one whole day since the epoch: the same day number is the same year and day.
    return std::chrono::floor<std::chrono::days>(dt1) == std::chrono::floor<std::chrono::days>(dt2);
}

}  // namespace zentrapix
