#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine {

// Names one started sound. It goes stale once the sound ends, is stopped, or loses its channel.
struct AudioVoiceId {
    int channel = -1;
    uint64_t serial = 0;  // 0: no sound
    explicit operator bool() const { return serial != 0; }
    bool operator==(const AudioVoiceId&) const = default;
};

// One-shots give their channel up first when every channel is busy.
enum class AudioVoiceKind { Main, OneShot };

// A sound that is playing or paused, as the AudioSystem sees it.
struct AudioVoiceInfo {
    std::string clip;  // the clip's name
    int channel = -1;
    double position = 0;  // seconds into the clip
    float volume = 0;     // what reaches the output: the voice's volume times the master volume
    bool loop = false;
    bool paused = false;
    AudioVoiceKind kind = AudioVoiceKind::Main;
};

// Sound output over SDL_mixer with a fixed set of channels and a master volume. Which sounds play,
// where they are and how loud is bookkept here against the engine's real-time clock, and the mixer
// only mirrors it; so the silent null device (headless runs, SDL_AUDIODRIVER=dummy, or no device)
// behaves exactly like speakers, frame by frame. Main thread only.
class AudioSystem {
  public:
    static constexpr int kChannelCount = 32;
    static constexpr size_t kRecentPlayCount = 64;

    // Registers the ".ogg"/".wav" loader for AudioClip. silent: start on the null device.
    AudioSystem(Resources& resources, const Time& clock, bool silent);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The device is opened when the first clip is decoded (SDL_mixer decodes into its format), so an
    // engine that never loads a sound never touches the sound card. These two open it if need be.
    bool IsNullDevice();
    // The SDL driver that sounds go to; empty on the null device.
    std::string DeviceName();
    // Goes silent for the rest of the run; sounds already playing keep their bookkeeping.
    void UseNullDevice();

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);  // 0..1

    // Starts a sound on a free channel (else on the oldest one-shot's). An invalid id if none is free.
    AudioVoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop,
                      AudioVoiceKind kind = AudioVoiceKind::OneShot);
    void Stop(AudioVoiceId id);
    void Pause(AudioVoiceId id);
    void Resume(AudioVoiceId id);
    void SetVolume(AudioVoiceId id, float volume);  // 0..1, before the master volume
    void StopAll();
    bool IsPlaying(AudioVoiceId id) const;  // started, not ended, not paused
    bool IsPaused(AudioVoiceId id) const;
    double Position(AudioVoiceId id) const;  // seconds into the clip; 0 once ended

    // What was played since the start (or the last ClearPlayHistory).
    int PlayCount(std::string_view clipName) const;
    const std::deque<std::string>& RecentPlays() const { return m_RecentPlays; }  // oldest first
    void ClearPlayHistory();
    // The sounds playing or paused now, by channel.
    std::vector<AudioVoiceInfo> Voices() const;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;  // keeps the samples alive while the mixer reads them
        uint64_t serial = 0;              // 0: the channel is free
        AudioVoiceKind kind = AudioVoiceKind::OneShot;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double startedAt = 0;      // clock time at which the clip's start played (pauses move it on)
        double pausedElapsed = 0;  // seconds played when paused
    };

    double Now() const { return m_Clock.unscaledTime(); }
    double Elapsed(const Voice& voice) const;
    bool Alive(const Voice& voice) const;
    const Voice* Find(AudioVoiceId id) const;
    Voice* Find(AudioVoiceId id);
    int AcquireChannel();
    void Release(int channel);
    // The mixer that sound is sent to, null when silent.
    MixerDevice* Output() { return m_Silent ? nullptr : m_Mixer.get(); }
    // Speakers unless silent or none open; else SDL's dummy driver, for decoding only.
    void EnsureMixer();
    std::shared_ptr<AudioClip> DecodeClip(const BinaryAsset& asset);
    void RecordPlay(const std::string& clipName);

    Resources& m_Resources;
    const Time& m_Clock;
    bool m_Silent;
    bool m_MixerFailed = false;
    std::unique_ptr<MixerDevice> m_Mixer;
    float m_MasterVolume = 1;
    uint64_t m_NextSerial = 1;
    std::array<Voice, kChannelCount> m_Voices;
    std::map<std::string, int, std::less<>> m_PlayCounts;
    std::deque<std::string> m_RecentPlays;
};

}  // namespace engine
