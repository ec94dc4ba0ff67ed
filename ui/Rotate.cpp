/*
 * Adds each frame's share of the turn to the angles read at Start and reapplies them with the
 * scale saved there.
 */
#include "ui/Rotate.h"

#include "engine/core/Engine.h"
#include "ui/EulerAngles.h"

namespace zentrapix {

void Rotate::Start() {
    m_Angles = LocalEulerAngles(GetNode());
    m_RestScale = GetNode().LocalScale();
}

void Rotate::Update() {
    m_Angles.y =
        WrapDegrees(m_Angles.y + kDegreesPerSecond * engine::Engine::Instance().GetTime().deltaTime());
    SetLocalEulerAngles(GetNode(), m_Angles, m_RestScale);
}

}  // namespace zentrapix
