/*
 * Turns a screen size into a canvas scale and has the canvas lay itself out again when a setting
 * changes. The setters store their value, then go through Changed, which updates the Canvas on the
 * same node.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_Mode = mode;
    Changed();
}
void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    // Both sides divide the screen size in ComputeScaleFactor, so a zero or negative one is
    // dropped and the old reference stays.
    if (resolution.x > 0 && resolution.y > 0)
        m_Reference = resolution;
    Changed();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_MatchMode = mode;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_Match = std::clamp(match, 0.f, 1.f);
    Changed();
}
void CanvasScaler::SetScaleFactor(float factor) {
    if (factor > 0)
        m_ScaleFactor = factor;
    Changed();
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (m_Mode == ScaleMode::ConstantPixelSize)
        return m_ScaleFactor;
    if (screen.x <= 0 || screen.y <= 0)
        return 1;
    // With a 1080x1920 reference, a 2160x1920 screen gives ratios 2 and 1: Expand picks 1, Shrink
    // 2, and a match of 0.5 about 1.41.
    const float widthRatio = screen.x / m_Reference.x, heightRatio = screen.y / m_Reference.y;
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default:
            // Blending in log space keeps a 2x wider and a 2x taller screen symmetric.
            return std::exp2(std::lerp(std::log2(widthRatio), std::log2(heightRatio), m_Match));
    }
}

void CanvasScaler::Changed() {
    if (!GetNode().ActiveInHierarchy())
        return;
    if (Canvas* canvas = GetNode().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
        canvas->UpdateRootRect();
}

}  // namespace engine
