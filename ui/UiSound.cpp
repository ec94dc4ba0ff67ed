#include "ui/UiSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace zentrapix {

void PlayInterfaceSound(const std::string& path) {
    engine::Engine* engine = engine::Engine::TryInstance();
    if (!engine)
        return;
    if (auto clip = engine->GetResources().Load<engine::AudioClip>(path))
        engine->Audio().Play(std::move(clip), 1, false);
}

}  // namespace zentrapix
