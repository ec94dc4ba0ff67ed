/*
 * Wraps SDL's audio subsystem and SDL_mixer in one object. Open starts the subsystem, then the
 * codecs, then the device, and the destructor undoes these in reverse. The format the device
 * really got is stored at opening, because Decode needs it to turn a byte count into a clip
 * length. The channel commands pass on to the mixer, with volumes mapped to its integer scale by
 * MixVolume.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstring>

#include "engine/app/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kSpeakerBufferFrames = 1024;
// Closing SDL's dummy device waits out one buffer on its thread; a short buffer keeps that quick.
constexpr int kDummyBufferFrames = 256;

int MixVolume(float volume) {
    const float clamped = volume < 0 ? 0 : volume > 1 ? 1 : volume;
    // Adding 0.5 rounds to the nearest step instead of down: with a maximum of 128, 0.3 gives 38.4
    // and becomes 38, while 0.7 gives 89.6 and becomes 90.
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(const char* driver, int channelCount, std::string& error) {
    // The override priority outranks SDL_AUDIODRIVER; the hint is reset at once so that it does not
    // decide for a later engine in the same process.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        error = SDL_GetError();
        return nullptr;
    }
    // A missing OGG decoder is only worth a warning, as WAV files still load.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("OGG sounds cannot be decoded: ") + Mix_GetError());

    const bool dummy = driver && std::strcmp(driver, "dummy") == 0;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, dummy ? kDummyBufferFrames : kSpeakerBufferFrames) != 0) {
        error = Mix_GetError();
        // No MixerDevice exists yet whose destructor could undo the steps above.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);

    std::unique_ptr<MixerDevice> device(new MixerDevice());
    const char* name = SDL_GetCurrentAudioDriver();
    device->m_Driver = name ? name : "";
    Uint16 format = 0;
    Mix_QuerySpec(&device->m_Format.frequency, &format, &device->m_Format.channels);
    device->m_Format.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return device;
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerDevice::Decode(const BinaryAsset& asset, std::string& error) const {
    // SDL takes the size as an int, so a larger file must be refused before the cast.
    if (asset.bytes.empty() || asset.bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = asset.bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(asset.bytes.data(), static_cast<int>(asset.bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    // The mixer detects WAV or OGG from the data itself and closes the stream.
    AudioClip::ChunkPtr chunk(Mix_LoadWAV_RW(stream, 1));
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // The samples are already in the device's format here: stereo at 2 bytes each makes 4 bytes a
    // frame, so 352800 bytes are 88200 frames, or 2 seconds at 44100.
    const int frameBytes = m_Format.channels * m_Format.bytesPerSample;
    const double frames = frameBytes > 0 ? static_cast<double>(chunk->alen / frameBytes) : 0.0;
    const double seconds = m_Format.frequency > 0 ? frames / m_Format.frequency : 0.0;
    return std::make_shared<AudioClip>(asset.path, std::move(chunk), seconds);
}

void MixerDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!clip.Chunk())
        return;
    // A channel keeps the volume of its previous sound, so this goes before playback.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, clip.Chunk(), loop ? -1 : 0) < 0)
        Log::Warning("Cannot play the sound " + clip.Path() + ": " + Mix_GetError());
}

void MixerDevice::Halt(int channel) {
    Mix_HaltChannel(channel);
}
void MixerDevice::Pause(int channel) {
    Mix_Pause(channel);
}
void MixerDevice::Resume(int channel) {
    Mix_Resume(channel);
}
void MixerDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
