#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace zentrapix {

// Spins its node about the vertical axis at 100 degrees a second while it is shown, like a coin
// turning on the spot (see EulerAngles.h for how the flat camera shows the turn).
class Rotate : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 100;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The rotation angles found at start, then turned.
    engine::Vec3 m_Angles;
    engine::Vec3 m_RestScale = engine::Vec3::One();
};

}  // namespace zentrapix
