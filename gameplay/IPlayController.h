#pragma once

#include "gameplay/BoardSnapshot.h"

namespace zentrapix {

// What the app-lifetime game data asks of the play controller of the running game scene. The
// controller attaches itself while it lives, so the data manager never reaches into a scene.
class IPlayController {
  public:
    virtual ~IPlayController() = default;
    virtual BoardSnapshot SnapshotBoard() const = 0;
    // The speed went up a step: arm the level-up tip (`leapfrog`: it skipped one).
    virtual void SetLevelUpContent(bool leapfrog) = 0;
};

}  // namespace zentrapix
