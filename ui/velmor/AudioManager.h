#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/ServiceSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "ui/velmor/eAudioId.h"

namespace zentrapix::velmor {

// The interface sounds: background music, button clicks, the fly-in and fly-out of animated views
// and the jingles, loaded by name from "audio/", with the settings dialog's two switches.
//
// Music always plays once the manager exists; muting it only turns its volume down, so unmuting
// brings it back where it would have been. Every sound gets a child object "AudioSource" with its
// own player: one-shots remove theirs once the clip is over, looping players live until Stop.
// Made at its first use (the first click or view animation), which starts the music; while an ad
// video plays (ADS_WATCH_CHANGE) the music is paused.
class AudioManager : public ServiceSingleton<AudioManager> {
  public:
    static constexpr std::string_view TypeName() { return "velmor.AudioManager"; }

    static constexpr char AUDIO_ROOT[] = "audio";
    static constexpr float MAX_MUSIC_VOL = 0.8f;
    // Saved switches: 1 = muted, 0 = on (the default).
    static constexpr char KEY_SOUND_EFFECT[] = "sound_effect";
    static constexpr char KEY_SOUND_MUSIC[] = "sound_music";
    // A finished one-shot's object goes this long after its clip's end; a stopped player's at once
    // after this pause.
    static constexpr double kOneShotLinger = 2.0;
    static constexpr double kStopDelay = 0.1;

    using Player = engine::Handle<engine::AudioSource>;

    // The sound-effects switch; takes effect at the next sound.
    static bool IsMuted();
    static void SetMuted(bool muted);
    // The music switch; takes effect at once on the playing music.
    static bool IsMusicMuted();
    static void SetMusicMuted(bool muted);

    // The player of a new sound, or none: when isCheckMuted and sound effects are muted, when id is
    // NONE, or when the clip cannot be loaded (logged, and tried again at the next play).
    Player Play(eAudioId id, bool isLoop, bool isCheckMuted);
    Player Play(std::shared_ptr<engine::AudioClip> clip, bool isLoop, bool isCheckMuted);
    // Through the manager, made if need be; none once the app is quitting.
    static Player PlayOneShot(eAudioId id);
    static Player PlayLoop(eAudioId id);
    // Pauses the player and removes its object shortly after. A player already gone is ignored.
    static void Stop(const Player& player);

    // (Re)starts the background music, silent while music is muted.
    void PlayMusic();
    void SetMusicPause(bool isPause);
    // 0 while music is muted; otherwise MAX_MUSIC_VOL when `value`, else 0.
    void SetMusicVolume(bool value);
    const Player& musicAS() const { return m_MusicAS; }

    // "audio/common_audio_btn" for the button click.
    static std::string GetAudioPath(eAudioId id);

  protected:
    void onAwake() override;
    void OnDestroy() override;

  private:
    void OnAdsWatchChange(bool isWatching);
    std::shared_ptr<engine::AudioClip> ClipOf(eAudioId id);

    // The clips loaded so far, by sound.
    std::map<eAudioId, std::shared_ptr<engine::AudioClip>> dictionary;
    Player m_MusicAS;
};

}  // namespace zentrapix::velmor
