#pragma once

#include <optional>
#include <vector>

#include "engine/core/Affine2D.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// One graphic in the order the frame draws it, with what its canvas and the groups and masks above
// it contribute. Pointers stay valid until the node tree next changes (rebuild the list each frame).
struct DrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the canvas that sorts it: the root or a nested override
    Affine2D worldToScreen;          // its canvas's world space to screen units
    float alpha = 1;                 // product of the canvas groups above it
    float pixelsPerUnit = 1;         // screen pixels per canvas unit
    bool interactable = true;        // every canvas group above it is interactable
    bool blocksRaycasts = true;      // every canvas group above it blocks raycasts
    std::optional<Rect> clip;        // screen rectangle of the masks above it
    bool visible = true;             // false for a mask's hidden shape: raycast, not drawn
};

// The items one camera draws, in order (camera null: the overlay canvases, drawn last).
struct DrawPass {
    const Camera* camera = nullptr;
    size_t begin = 0;
    size_t end = 0;
};

// A frame's drawing order: camera passes by depth, then the overlay pass. Inside each, canvases by
// sorting layer, sorting order and hierarchy, and their graphics in hierarchy order (parents before
// children, siblings by index). Reading it backwards gives the top-most graphic first.
struct DrawList {
    std::vector<DrawPass> passes;
    std::vector<DrawItem> items;
};

}  // namespace engine
