#pragma once

#include <array>

#include "engine/core/Affine2D.h"
#include "engine/core/Node.h"

namespace engine {

// Node rectangles in world and screen space. Screen space is the frame in layout pixels (origin
// bottom left, y up); a node maps to it through the canvas it is under (directly when under none).
class RectTransformUtility {
  public:
    // Corners of the node's rectangle in world space: bottom left, top left, top right, bottom right.
    static std::array<Vec2, 4> WorldCorners(const Node& node);
    // The axis-aligned box around four corners.
    static Rect Bounds(const std::array<Vec2, 4>& corners);
    // The axis-aligned bounds of those corners.
    static Rect WorldRect(const Node& node);
    // World space of the node's canvas to screen units.
    static Affine2D WorldToScreen(const Node& node);
    static Rect ScreenRect(const Node& node);
    static Vec2 WorldToScreenPoint(const Node& node, Vec2 world) { return WorldToScreen(node).Apply(world); }
    // False when the node's transform cannot be inverted (a zero scale).
    static bool ScreenPointToLocalPoint(const Node& node, Vec2 screenPoint, Vec2& local);
    static bool RectangleContainsScreenPoint(const Node& node, Vec2 screenPoint);
};

}  // namespace engine
