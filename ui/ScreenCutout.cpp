/*
 * Decides from pixel sizes and the safe area whether a screen has a cut-out; the overload without
 * arguments feeds in the device's current values.
 */
#include "ui/ScreenCutout.h"

#include "engine/core/Engine.h"

namespace zentrapix {

namespace {

// Matched as width by height, so a listed screen held sideways falls through to the safe area
// test.
struct ScreenSize {
    int width;
    int height;
};

// Phones whose cut-out some systems do not report through the safe area.
constexpr ScreenSize kKnownCutoutScreens[] = {{1125, 2436}, {828, 1792}, {1242, 2688}};

}  // namespace

bool ScreenCutout::IsCutoutScreen() {
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    return IsCutoutScreen(device.ScreenWidth(), device.ScreenHeight(), device.SafeArea());
}

bool ScreenCutout::IsCutoutScreen(int screenWidth, int screenHeight, const engine::Rect& safeArea) {
    for (const ScreenSize& known : kKnownCutoutScreens)
        if (screenWidth == known.width && screenHeight == known.height)
            return true;
    return static_cast<float>(screenHeight) != safeArea.height;
}

}  // namespace zentrapix
