#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// Plays sounds from a node: its own clip (Play, with loop and pause) and any number of overlapping
// one-shots. Everything it plays stops when the node is deactivated or destroyed or the component is
// disabled. With playOnAwake (the default) its clip starts each time the source becomes enabled.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : m_Clip(std::move(clip)) {}
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);  // 0..1; applies to what plays now, one-shots included
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);  // silences without stopping: time goes on
    // Read by Play: a clip already playing keeps the loop setting it started with.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // True while the clip or a one-shot is audible (paused sounds are not).
    bool IsPlaying() const;
    // Seconds into the clip (0 when it is not playing or paused).
    double Time() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        AudioVoiceId voice;
        float volumeScale;
    };

    float OutputVolume(float scale) const { return m_Mute ? 0 : m_Volume * scale; }
    bool CanPlay(const char* what) const;
    void StopEverything(AudioSystem& audio);
    void ForgetEndedOneShots(const AudioSystem& audio);

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    AudioVoiceId m_Voice;
    std::vector<OneShot> m_OneShots;
};

}  // namespace engine
