/*
 * Compares the screen's aspect ratio with the reference one and sets the scaler on the same node
 * to follow either the width or the height.
 */
#include "ui/UIAdaptive.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"

namespace zentrapix {

void UIAdaptive::Adapt() {
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    device_width = static_cast<float>(device.ScreenWidth());
    device_height = static_cast<float>(device.ScreenHeight());
    adjustor = 0;
    // Guards both divisions; a size of zero leaves adjustor at 0, which selects the height.
    if (device_width > 0 && device_height > 0 && standard_height > 0) {
        const float standardAspect = standard_width / standard_height;
        const float screenAspect = device_width / device_height;
        // A 1080 by 2400 screen has aspect 0.45 against 0.5625, so adjustor becomes 1.25 and the
        // width is matched.
        if (screenAspect < standardAspect)
            adjustor = standardAspect / screenAspect;
    }

    auto* scaler = GetNode().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Warning("UIAdaptive on " + GetNode().Path() + " has no view scaler beside it");
        return;
    }
    // The weight only counts when the scaler blends width and height.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(adjustor != 0 ? 0.f : 1.f);
}

}  // namespace zentrapix
