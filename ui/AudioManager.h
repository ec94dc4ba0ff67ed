#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/ServiceSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace zentrapix {

// The board's sounds: merges (one clip per combo step), hits and the money token. The clips come
// from its template (the launch scene holds one); a manager made empty plays nothing. Every sound
// plays once, over the others, and only while the game-data sound switch is on.
class AudioManager : public ServiceSingleton<AudioManager> {
  public:
    static constexpr std::string_view TypeName() { return "AudioManager"; }

    // The first merge clip.
    void PlayCombineAudio();
    // The merge clip at index `count`; the last one for a longer chain, the first for a negative count.
    void PlayCombineAudio(int count);
    void PlayHitAudio();
    void PlayMoneyAudio();

    std::vector<std::shared_ptr<engine::AudioClip>> m_Combine;
    std::shared_ptr<engine::AudioClip> m_Hit;
    std::shared_ptr<engine::AudioClip> m_Money;

  private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Handle<engine::AudioSource> m_Source;
};

}  // namespace zentrapix
