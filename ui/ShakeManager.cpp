/*
 * Shakes the node by running a ShakePath through a tween from 0 to 1. Each frame sets the position
 * as an offset from the place noted on waking, so shakes that interrupt each other never add up to
 * a drift.
 */
#include "ui/ShakeManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "ui/ShakePath.h"
#include "ui/ShakeUtils.h"

namespace zentrapix {

void ShakeManager::onAwake() {
    m_DefPos = GetNode().LocalPosition();
}

void ShakeManager::DoShake() {
    ScreenShake();
    if (ShakeUtils* shake = ShakeUtils::Instance())
        shake->ShakeSuccess();
}

void ShakeManager::ScreenShake() {
    // Done before the time check, so a call with no shake time still stops a running shake.
    m_Shake.Kill();
    if (m_ShakeTime <= 0)
        return;
    ShakePath path(m_ShakeValue.xy(), m_ShakeTime, kVibrato, kRandomness, true,
                   engine::Engine::Instance().Tweens().ShakeRandom());
    engine::Node* node = &GetNode();
    const engine::Vec3 home = m_DefPos;
    m_Shake = engine::tween::Value(0, 1, m_ShakeTime, [node, home, path = std::move(path)](float t) {
        node->SetLocalPosition(home + engine::Vec3(path.At(t)));
    });
    // Linear, because the path already spaces the jolts and fades them; another easing would bunch
    // them up.
    m_Shake.SetEase(engine::Ease::Linear).SetTarget(node).OnComplete([node, home] {
        node->SetLocalPosition(home);
    });
}

}  // namespace zentrapix
