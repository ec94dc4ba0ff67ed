#pragma once

#include <algorithm>
#include <cmath>

#include "tools/zentrapix-assets/Shape.h"

namespace zentrapix {

// Walks the pixels of [left, right) x [top, bottom) in tiles and asks the shape's distance only where
// its edge may be. A distance field never overstates the distance to the edge, so when a tile's centre
// lies further from the edge than the tile's half diagonal plus `reach` (how far out an edge still
// changes a pixel), the whole tile is outside (skipped) or inside (`inside(x, y)` for each pixel);
// elsewhere `edge(x, y, distance)` gets each pixel's own distance. Large pictures cost about their
// edges, not their area.
template <class Edge, class Inside>
void ScanShape(const Shape& shape, int left, int top, int right, int bottom, float reach, Edge edge,
               Inside inside) {
    constexpr int kTile = 8;
    const float margin = kTile * 0.7072f + reach + 0.5f;
    for (int ty = top; ty < bottom; ty += kTile)
        for (int tx = left; tx < right; tx += kTile) {
            const int x1 = std::min(tx + kTile, right), y1 = std::min(ty + kTile, bottom);
            const float d = shape.Distance({(static_cast<float>(tx) + static_cast<float>(x1)) / 2,
                                            (static_cast<float>(ty) + static_cast<float>(y1)) / 2});
            if (d > margin)
                continue;
            const bool whollyInside = d < -margin;
            for (int y = ty; y < y1; ++y)
                for (int x = tx; x < x1; ++x) {
                    if (whollyInside)
                        inside(x, y);
                    else
                        edge(x, y,
                             shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
                }
        }
}

}  // namespace zentrapix
