/*
 * Imitates three-axis turns on flat nodes by combining a rotation with scaling.
 */
#include "ui/EulerAngles.h"

#include <cmath>
#include <numbers>

namespace zentrapix {

namespace {
float CosDegrees(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180.f);
}
}  // namespace

void SetLocalEulerAngles(engine::Node& node, engine::Vec3 degrees, engine::Vec3 restScale) {
    node.SetLocalRotation(degrees.z);
    // With x at 60 the height halves; at 180 the factor is -1 and the part is mirrored.
    node.SetLocalScale(
        {restScale.x * CosDegrees(degrees.y), restScale.y * CosDegrees(degrees.x), restScale.z});
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign: 725 gives 5, but -90 stays -90 and becomes 270 below.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

}  // namespace zentrapix
