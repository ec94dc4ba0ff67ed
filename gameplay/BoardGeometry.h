#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace zentrapix {

// The board in canvas units (y up). The content root hangs at (455, -down value); bricks are laid out
// from its origin: the top edge of the board, at its centre.
struct BoardGeometry {
    static constexpr int CELL_SIZE = 182;
    static constexpr float ContentWidth = 910.0f;
    static constexpr float CONTENT_HEIGHT = 1111.0f;  // top edge to the game-over line
    static constexpr float WARNING_DIS = 100.0f;      // the warning frame shows this close to the line
    static constexpr float NEXT_OFFX = 455.0f;        // half the board: pointer x to column
    static constexpr int kColumns = 5;
    // A brick's fall off the board goes this many rows down.
    static constexpr int kDeepRows = 7;
    // A revival keeps this many rows.
    static constexpr int kRowsKeptOnRevival = 3;

    // The centre of the slot of (column, row), row 0 at the top.
    static constexpr engine::Vec2 Slot(int column, int row, float pitch = CELL_SIZE) {
        return {-364.0f + pitch * static_cast<float>(column), -91.0f - pitch * static_cast<float>(row)};
    }
    // Where a shot brick starts: under its column, on the game-over line.
    static constexpr engine::Vec2 LaunchPoint(int column) {
        return {static_cast<float>((column - 2) * CELL_SIZE), -CONTENT_HEIGHT};
    }
    // The column under a point of the game canvas (x from its centre), clamped to the board.
    static constexpr int ColumnAt(float x) {
        return std::clamp(static_cast<int>(x + NEXT_OFFX) / CELL_SIZE, 0, kColumns - 1);
    }
};

}  // namespace zentrapix
