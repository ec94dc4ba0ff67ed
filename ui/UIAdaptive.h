#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// Picks how the view scaler beside it matches the reference layout: on a screen narrower than
// 1080 : 1920 it matches the width, so nothing is cut off at the sides; otherwise the height.
// Applied when it starts.
class UIAdaptive : public engine::Component {
  public:
    float standard_width = 1080;
    float standard_height = 1920;
    // The screen as read at start, in pixels.
    float device_width = 0;
    float device_height = 0;
    // How much narrower than the standard the screen is (standard aspect / screen aspect); 0 when
    // it is not narrower.
    float adjustor = 0;

    void Adapt();

  protected:
    void Start() override { Adapt(); }
};

}  // namespace zentrapix
