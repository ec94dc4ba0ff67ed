/*
 * Keeps its own copy of the node's angles from Start and turns that, so a rotation set elsewhere
 * afterwards is overwritten on the next Update.
 */
#include "ui/AutoRotation.h"

#include "engine/core/Engine.h"
#include "ui/EulerAngles.h"

namespace zentrapix {

void AutoRotation::Start() {
    m_Angles = LocalEulerAngles(GetNode());
}

void AutoRotation::Update() {
    const float turn = speed * engine::Engine::Instance().GetTime().deltaTime();
    m_Angles.z = WrapDegrees(m_Angles.z + (isForward ? turn : -turn));
    GetNode().SetLocalRotation(m_Angles.z);
}

}  // namespace zentrapix
