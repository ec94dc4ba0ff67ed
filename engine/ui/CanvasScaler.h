#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// Picks the scale of the canvas on its node from the screen size.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // blend the width and height ratios by `match` (0 width, 1 height)
        Expand,              // the smaller ratio: the reference layout fits inside the screen
        Shrink,              // the larger ratio: the reference layout covers the screen
    };

    ScaleMode UiScaleMode() const { return m_Mode; }
    void SetUiScaleMode(ScaleMode mode);
    Vec2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return m_MatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    // The scale of ConstantPixelSize.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);

    // The canvas scale for a screen (or camera viewport) of this size.
    float ComputeScaleFactor(Vec2 screen) const;

  protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

  private:
    void Changed();

    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    Vec2 m_Reference{1080, 1920};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0;
    float m_ScaleFactor = 1;
};

}  // namespace engine
