/*
 * Runs an endless yoyo tween that only OnDisable ends; resetting the scale first keeps an
 * interrupted pulse from shifting the next.
 */
#include "ui/ScaleTweener.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"

namespace zentrapix {

void ScaleTweener::OnEnable() {
    GetNode().SetLocalScale(engine::Vec3::One());
    engine::tween::Scale(GetNode(), MaxScale, time).SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleTweener::OnDisable() {
    engine::Engine::Instance().Tweens().KillTarget(&GetNode());
}

}  // namespace zentrapix
