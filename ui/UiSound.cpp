/*
 * Plays a short interface sound by id or by path. A path under the audio root that names a known
 * id takes the id route and its clip cache; another path has its clip loaded here.
 */
#include "ui/UiSound.h"

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "ui/velmor/AudioManager.h"

namespace zentrapix {

void PlayInterfaceSound(velmor::eAudioId id) {
    velmor::AudioManager::PlayOneShot(id);
}

void PlayInterfaceSound(const std::string& path) {
    using velmor::AudioManager;
    const std::string_view root = AudioManager::AUDIO_ROOT;
    // The slash check rejects a folder that merely begins with the root's letters. A name without
    // an id falls through to the clip route.
    if (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/') {
        if (auto id = velmor::AudioIdFromName(std::string_view(path).substr(root.size() + 1))) {
            PlayInterfaceSound(*id);
            return;
        }
    }
    // Made even when muted, like any first use: that is what starts the music.
    AudioManager* manager = AudioManager::Instance();
    if (!manager || AudioManager::IsMuted())
        return;
    // Reached only while effects are on, so a muted sound costs no load.
    if (auto clip = engine::Engine::Instance().GetResources().Load<engine::AudioClip>(path))
        manager->Play(std::move(clip), false, true);
}

}  // namespace zentrapix
