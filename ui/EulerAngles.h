#pragma once

#include "engine/core/Node.h"
#include "engine/core/Vector.h"

namespace zentrapix {

// A flat view part turned by three angles in degrees, as the orthographic UI camera shows it. The
// engine turns nodes in the screen plane only (z); a turn about x or y tips the part towards the
// viewer, which the camera sees as its height or width shrinking by the cosine of the angle (past a
// quarter turn it shows mirrored). `restScale` is the part's scale when it is not tipped.
void SetLocalEulerAngles(engine::Node& node, engine::Vec3 degrees, engine::Vec3 restScale);

// A node is never tipped by the engine itself: its angles are its screen-plane rotation about z.
inline engine::Vec3 LocalEulerAngles(const engine::Node& node) {
    return {0, 0, node.LocalRotation()};
}

// An angle brought back into [0, 360), so that endless spins keep their precision.
float WrapDegrees(float degrees);

}  // namespace zentrapix
