/*
 * Converts points between world, screen and viewport coordinates for an orthographic camera, and
 * keeps the camera registered with the UI system while it is enabled. PixelRect, the viewport
 * scaled by the current screen size, underlies all the conversions.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Camera::Culls(int layer) const {
    // A set bit in the mask means the layer is shown, so a mask of 0 culls every layer.
    return (m_CullingMask & Layer::Mask(layer)) == 0;
}

void Camera::OnEnable() {
    Engine::Instance().Ui().Register(*this);
}
void Camera::OnDisable() {
    Engine::Instance().Ui().Unregister(*this);
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Engine::Instance().Ui().ScreenSize();
    return {m_Viewport.x * screen.x, m_Viewport.y * screen.y, m_Viewport.width * screen.x,
            m_Viewport.height * screen.y};
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Rect pixels = PixelRect();
    // The orthographic size is half the visible height: size 5 in a rectangle 1000 pixels high
    // gives 100 pixels per unit.
    const float scale = pixels.height / (2 * m_OrthographicSize);
    const Vec2 eye = GetNode().Position().xy();
    const Vec2 center = pixels.Center();
    // The offsets put the camera's own position at the rectangle's centre.
    return {scale, 0, 0, scale, center.x - scale * eye.x, center.y - scale * eye.y};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenMatrix().Apply(world);
}
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToScreenMatrix().Inverse().Apply(screen);
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Rect pixels = PixelRect();
    if (pixels.width <= 0 || pixels.height <= 0)
        return {};
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height};
}

}  // namespace engine
