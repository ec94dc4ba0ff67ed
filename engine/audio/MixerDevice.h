#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace engine {

// One open SDL_mixer device: the SDL audio subsystem on a chosen driver, the mixer and its channels.
// The silent null device of the AudioSystem still opens one of these on SDL's "dummy" driver, because
// SDL_mixer decodes clips only into the format of an open device; nothing is ever played on it.
class MixerDevice {
  public:
    struct Format {
        int frequency = 0;       // sample frames per second
        int channels = 0;        // interleaved samples per frame
        int bytesPerSample = 0;  // of one channel's sample
    };

    // driver: an SDL audio driver name, or null for the system's default choice. Null when the device
    // cannot be opened; `error` then says why.
    static std::unique_ptr<MixerDevice> Open(const char* driver, int channelCount, std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    const std::string& DriverName() const { return m_Driver; }
    const Format& OutputFormat() const { return m_Format; }

    // Decodes a WAV or OGG file into this device's format; null with `error` set if it cannot.
    std::shared_ptr<AudioClip> Decode(const BinaryAsset& asset, std::string& error) const;

    // Channel commands; volume is 0..1.
    void Play(int channel, const AudioClip& clip, bool loop, float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void SetVolume(int channel, float volume);

  private:
    MixerDevice() = default;

    std::string m_Driver;
    Format m_Format;
};

}  // namespace engine
