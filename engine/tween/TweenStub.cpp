// Placeholder so the engine links until the tween implementation lands.
#include "engine/tween/TweenManager.h"

namespace engine {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Update(float, float) {}
int TweenManager::KillAll(bool) { return 0; }
}  // namespace engine
