#pragma once

#include "engine/core/Affine2D.h"

namespace engine {

class Renderer;

// What a graphic needs to draw itself.
struct DrawContext {
    Renderer& renderer;
    Affine2D toScreen;        // the graphic's local space to screen units
    float alpha = 1;          // opacity of the canvas groups above it
    float pixelsPerUnit = 1;  // screen pixels per unit of its canvas: texts rasterise at this density
};

}  // namespace engine
