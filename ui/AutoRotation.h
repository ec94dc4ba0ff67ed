#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace zentrapix {

// Turns its node in the screen plane at `speed` degrees a second while it is shown: anticlockwise
// when isForward, clockwise otherwise.
class AutoRotation : public engine::Component {
  public:
    float speed = 100;
    bool isForward = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The rotation angles found at start, then turned.
    engine::Vec3 m_Angles;
};

}  // namespace zentrapix
