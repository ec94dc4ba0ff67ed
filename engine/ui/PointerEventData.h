#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"

namespace engine {

// What the event system knows about the pointer when it calls a handler. Positions are screen
// units (layout pixels, origin bottom left, y up).
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous pointer event
    Vec2 pressPosition;  // where the current press went down
    Vec2 scrollDelta;    // wheel notches; y > 0 scrolls towards the top of the content
    bool dragging = false;
    // The raycast target under the pointer for this event (null when nothing is there).
    Handle<Node> hit;
    // The node whose handler took the press, and the one that receives the drag.
    Handle<Node> pointerPress;
    Handle<Node> pointerDrag;
};

}  // namespace engine
