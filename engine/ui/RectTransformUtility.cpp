/*
 * Maps a node's local rectangle into world or screen space by sending its four corners through an
 * affine matrix, and takes screen points back to local space by inverting that matrix. The box
 * queries reduce the corners to an axis-aligned box, so a tilted node reports more area than it
 * covers, while the containment test works in local space and stays exact under rotation.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

Rect RectTransformUtility::Bounds(const std::array<Vec2, 4>& p) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
std::array<Vec2, 4> Corners(const Rect& r, const Affine2D& m) {
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}
}  // namespace

std::array<Vec2, 4> RectTransformUtility::WorldCorners(const Node& node) {
    return Corners(node.LocalRect(), node.LocalToWorld());
}

Rect RectTransformUtility::WorldRect(const Node& node) {
    return Bounds(WorldCorners(node));
}

Affine2D RectTransformUtility::WorldToScreen(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen() : Affine2D{};
}

Rect RectTransformUtility::ScreenRect(const Node& node) {
    // The product applies right to left: local to world first, then world to screen.
    return Bounds(Corners(node.LocalRect(), WorldToScreen(node) * node.LocalToWorld()));
}

bool RectTransformUtility::ScreenPointToLocalPoint(const Node& node, Vec2 screenPoint, Vec2& local) {
    const Affine2D toScreen = WorldToScreen(node) * node.LocalToWorld();
    // A zero determinant leaves local unwritten, so callers must check the result before reading
    // it.
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0)
        return false;
    local = toScreen.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPoint(node, screenPoint, local) && node.LocalRect().Contains(local);
}

}  // namespace engine
