#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// A pulse: each time its node is shown it starts at scale 1 and swells to MaxScale and back, over
// `time` each way, for as long as it stays shown.
class ScaleTweener : public engine::Component {
  public:
    float MaxScale = 1.2f;
    float time = 0.5f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zentrapix
