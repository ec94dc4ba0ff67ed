/*
 * Wraps each action in a check that the poster still exists, then queues it on the engine's
 * dispatcher, for the next drain or after a delay.
 */
#include "ads/MainThreadPoster.h"

#include "engine/core/Engine.h"

namespace zentrapix {

std::function<void()> MainThreadPoster::Guarded(std::function<void()> action) const {
    // Only a weak pointer is captured, so queued work does not prolong the token's life.
    return [alive = std::weak_ptr<char>(m_Alive), action = std::move(action)] {
        if (alive.lock() && action)
            action();
    };
}

void MainThreadPoster::Post(std::function<void()> action) const {
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDispatcher().Post(Guarded(std::move(action)));
}

void MainThreadPoster::PostAfter(double seconds, std::function<void()> action) const {
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDispatcher().PostAfter(seconds, Guarded(std::move(action)), engine::TimeKind::Real);
}

}  // namespace zentrapix
