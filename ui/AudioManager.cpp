/*
 * Plays the board's sounds, each through PlayOnce, which finds or adds the node's audio source
 * when a sound may first play and keeps a handle to it.
 */
#include "ui/AudioManager.h"

#include <algorithm>

#include "ui/SoundSettings.h"

namespace zentrapix {

void AudioManager::PlayCombineAudio() {
    PlayCombineAudio(0);
}

void AudioManager::PlayCombineAudio(int count) {
    if (m_Combine.empty())
        return;
    const size_t last = m_Combine.size() - 1;
    // With 5 clips, 7 gives index 4 and -2 gives 0; the empty check above keeps size() - 1 from
    // wrapping.
    PlayOnce(m_Combine[std::min(static_cast<size_t>(std::max(count, 0)), last)]);
}

void AudioManager::PlayHitAudio() {
    PlayOnce(m_Hit);
}

void AudioManager::PlayMoneyAudio() {
    PlayOnce(m_Money);
}

void AudioManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !SoundSettings::GameAudioOn())
        return;
    if (!m_Source) {
        m_Source = GetNode().GetComponent<engine::AudioSource>();
        if (!m_Source) {
            m_Source = &GetNode().AddComponent<engine::AudioSource>();
            m_Source->SetPlayOnAwake(false);
        }
    }
    m_Source->PlayOneShot(clip);
}

}  // namespace zentrapix
