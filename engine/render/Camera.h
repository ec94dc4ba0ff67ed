#pragma once

#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic 2D camera at its node's world position. It draws the canvases that name it, only
// their nodes on layers in its culling mask, into its viewport (a normalised rectangle of the screen).
// Cameras draw in order of depth, lowest first. With the default orthographic size of half the layout
// height, one world unit is one screen pixel.
class Camera : public Component {
  public:
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    bool Culls(int layer) const;

    // Normalised: {0, 0, 1, 1} is the whole screen.
    const Rect& ViewportRect() const { return m_Viewport; }
    void SetViewportRect(Rect viewport) { m_Viewport = viewport; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const Color& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }
    // Half the viewport's height in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size > 0 ? size : m_OrthographicSize; }

    // The viewport in screen units for the current screen size.
    Rect PixelRect() const;
    // World units to screen units (origin bottom left, y up).
    Affine2D WorldToScreenMatrix() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const {
        return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
    }
    Vec2 WorldToViewportPoint(Vec2 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    uint32_t m_CullingMask = ~0u;
    Rect m_Viewport{0, 0, 1, 1};
    float m_Depth = 0;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_Background = Color::Black();
    float m_OrthographicSize = 960;
};

}  // namespace engine
