#pragma once

#include "engine/core/Color.h"
#include "tools/zentrapix-assets/PictureCanvas.h"
#include "tools/zentrapix-assets/Shape.h"

namespace zentrapix {

// The glossy, raised look of casual-game bricks and buttons: a soft shadow, a darker lip under the
// face, a face lit from above, a bright rim along its top and a gloss band.
struct CandyPlate {
    engine::Color base;
    float radius = 28;
    float lip = 10;  // pixels of the darker edge showing below the face
    float shadowBlur = 4;
    engine::Vec2 shadowOffset{0, 4};
    float shadowOpacity = 0.3f;
    float gloss = 0.32f;  // opacity of the gloss band at its top
    float outline = 0;    // width of a dark outline around the whole plate (0: none)

    // Draws the plate into the rectangle (left, top, width, height), lip included, and returns the
    // face: where the plate's content goes.
    Shape Draw(PictureCanvas& canvas, float left, float top, float width, float height) const;
};

}  // namespace zentrapix
