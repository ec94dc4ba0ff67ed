#pragma once

#include "engine/core/Affine2D.h"

namespace zentrapix {

// Whether the screen has a display cut-out (a notch at the top, a gesture area at the bottom), and
// the fixed insets the views keep clear of it, in reference-layout units (1080 x 1920). The test
// reads the device each time, so a changed preset takes effect at the next use.
class ScreenCutout {
  public:
    static constexpr float TOP_HEIGHT = 90;
    static constexpr float BOTTOM_HEIGHT = 102;

    // The engine device's screen.
    static bool IsCutoutScreen();
    // The phones known to have one by their pixel size (1125 x 2436, 828 x 1792, 1242 x 2688);
    // any other screen has one when the system's safe area is not as tall as the screen.
    static bool IsCutoutScreen(int screenWidth, int screenHeight, const engine::Rect& safeArea);

    static float GetTopHeight() { return TOP_HEIGHT; }
    static float GetBottomHeight() { return BOTTOM_HEIGHT; }
};

}  // namespace zentrapix
