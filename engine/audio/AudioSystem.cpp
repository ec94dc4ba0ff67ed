/*
 * Keeps a table of voices, one per mixer channel, and derives from the clock whether each still
 * sounds and where it is; the mixer gets matching commands but is never asked what plays. Play
 * picks a channel with AcquireChannel, clears it with Release and returns the channel with a fresh
 * serial. Calls that take an id go through Find, which turns a stale one into null. Nothing runs
 * per frame: a voice that has ended stays in its slot until Release empties it. Clips come in
 * through the loader registered by the constructor, and decoding opens the mixer if need be.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Log.h"

namespace engine {

namespace {
// Frame times are sums of 1/60; this keeps a clip of exactly N frames from lasting N + 1.
constexpr double kEndTolerance = 1e-6;

float Clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

bool DriverIsDummy() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && SDL_strcasecmp(driver, "dummy") == 0;
}
}  // namespace

AudioSystem::AudioSystem(Resources& resources, const Time& clock, bool silent)
    : m_Resources(resources), m_Clock(clock), m_Silent(silent || DriverIsDummy()) {
    m_Resources.RegisterLoader<AudioClip>({".ogg", ".wav"},
                                          [this](const BinaryAsset& asset) { return DecodeClip(asset); });
}

AudioSystem::~AudioSystem() {
    StopAll();
    // Resources outlives this system: later audio loads fail cleanly instead of reaching it.
    m_Resources.RegisterLoader<AudioClip>({".ogg", ".wav"}, [](const BinaryAsset& asset) {
        Log::Error("Audio is shut down; cannot decode " + asset.path);
        return std::shared_ptr<AudioClip>();
    });
}

void AudioSystem::EnsureMixer() {
    // A failure is remembered, so later decodes don't try the device and log the error again.
    if (m_Mixer || m_MixerFailed)
        return;
    std::string error;
    if (!m_Silent) {
        m_Mixer = MixerDevice::Open(nullptr, kChannelCount, error);
        if (m_Mixer) {
            Log::Info("Audio plays on " + m_Mixer->DriverName());
            return;
        }
        // A machine without sound still plays the game; the bookkeeping carries on silently.
        Log::Info("No audio device (" + error + "); sound is silent");
        m_Silent = true;
    }
    m_Mixer = MixerDevice::Open("dummy", kChannelCount, error);
    if (!m_Mixer) {
        Log::Error("Sounds cannot be decoded: " + error);
        m_MixerFailed = true;
    }
}

bool AudioSystem::IsNullDevice() {
    EnsureMixer();
    return m_Silent;
}

void AudioSystem::UseNullDevice() {
    if (m_Silent)
        return;
    // Must come before m_Silent is set: from then on Output returns null and Release would halt
    // nothing.
    StopAll();  // halts the mixer's channels too
    m_Mixer.reset();
    m_Silent = true;
    Log::Info("Audio switched to the silent null device");
}

std::string AudioSystem::DeviceName() {
    EnsureMixer();
    return m_Silent || !m_Mixer ? std::string() : m_Mixer->DriverName();
}

std::shared_ptr<AudioClip> AudioSystem::DecodeClip(const BinaryAsset& asset) {
    EnsureMixer();
    if (!m_Mixer)
        return nullptr;
    std::string error;
    auto clip = m_Mixer->Decode(asset, error);
    if (!clip)
        Log::Warning("Cannot decode the sound " + asset.path + ": " + error);
    return clip;
}

// --- bookkeeping ---------------------------------------------------------------------------------

double AudioSystem::Elapsed(const Voice& voice) const {
    return voice.paused ? voice.pausedElapsed : Now() - voice.startedAt;
}

bool AudioSystem::Alive(const Voice& voice) const {
    if (voice.serial == 0)
        return false;
    // A loop without length fails this test and the next, so it counts as ended and Position never
    // takes a remainder by zero.
    if (voice.loop && voice.clip->Length() > 0)
        return true;
    return Elapsed(voice) < voice.clip->Length() - kEndTolerance;
}

const AudioSystem::Voice* AudioSystem::Find(AudioVoiceId id) const {
    if (!id || id.channel < 0 || id.channel >= kChannelCount)
        return nullptr;
    const Voice& voice = m_Voices[static_cast<size_t>(id.channel)];
    // The serial tells sounds on one channel apart: an id with channel 3 and serial 7 finds
    // nothing once channel 3 holds serial 12.
    return voice.serial == id.serial && Alive(voice) ? &voice : nullptr;
}

AudioSystem::Voice* AudioSystem::Find(AudioVoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

int AudioSystem::AcquireChannel() {
    // A free or finished channel first; else the oldest one-shot's. Main voices are never taken.
    int oldestOneShot = -1;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Voice& voice = m_Voices[static_cast<size_t>(channel)];
        if (!Alive(voice))
            return channel;
        // Serials only grow, so the lowest is the oldest: with one-shots 40 and 35 on channels 2
        // and 9, channel 9 is given up. Paused ones count too. If live main voices fill every
        // channel, the result is -1.
        if (voice.kind == AudioVoiceKind::OneShot &&
            (oldestOneShot < 0 || voice.serial < m_Voices[static_cast<size_t>(oldestOneShot)].serial))
            oldestOneShot = channel;
    }
    return oldestOneShot;
}

void AudioSystem::Release(int channel) {
    Voice& voice = m_Voices[static_cast<size_t>(channel)];
    if (voice.serial == 0)
        return;
    // The mixer must let go of the samples before the reset below drops what may be the last
    // reference to the clip.
    if (MixerDevice* out = Output())
        out->Halt(channel);
    voice = Voice{};
}

void AudioSystem::RecordPlay(const std::string& clipName) {
    ++m_PlayCounts[clipName];
    m_RecentPlays.push_back(clipName);
    if (m_RecentPlays.size() > kRecentPlayCount)
        m_RecentPlays.pop_front();
}

// --- voices --------------------------------------------------------------------------------------

AudioVoiceId AudioSystem::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop,
                               AudioVoiceKind kind) {
    if (!clip) {
        Log::Warning("Cannot play a sound without a clip");
        return {};
    }
    const int channel = AcquireChannel();
    if (channel < 0) {
        Log::Warning("No free audio channel for " + clip->Name() + "; the sound is dropped");
        return {};
    }
    // The channel may hold an ended voice or a one-shot being pushed out; Release halts it and
    // resets the pause fields, which are not set below.
    Release(channel);
    Voice& voice = m_Voices[static_cast<size_t>(channel)];
    voice.clip = std::move(clip);
    // Counting starts at 1, since serial 0 marks a free channel and an empty id.
    voice.serial = m_NextSerial++;
    voice.kind = kind;
    voice.volume = Clamp01(volume);
    voice.loop = loop;
    voice.startedAt = Now();
    if (MixerDevice* out = Output())
        out->Play(channel, *voice.clip, loop, voice.volume * m_MasterVolume);
    RecordPlay(voice.clip->Name());
    return {channel, voice.serial};
}

void AudioSystem::Stop(AudioVoiceId id) {
    if (Find(id))
        Release(id.channel);
}

void AudioSystem::Pause(AudioVoiceId id) {
    Voice* voice = Find(id);
    // A second pause would measure from the old startedAt and count the paused time as played.
    if (!voice || voice->paused)
        return;
    voice->pausedElapsed = Now() - voice->startedAt;
    voice->paused = true;
    if (MixerDevice* out = Output())
        out->Pause(id.channel);
}

void AudioSystem::Resume(AudioVoiceId id) {
    Voice* voice = Find(id);
    // Resuming a voice that plays would move it back to where it last paused, or to its start.
    if (!voice || !voice->paused)
        return;
    // Started at 10 and paused at 13, a voice has played 3 seconds; resumed at 20 it gets
    // startedAt 17, so at 21 Elapsed gives 4.
    voice->startedAt = Now() - voice->pausedElapsed;
    voice->paused = false;
    if (MixerDevice* out = Output())
        out->Resume(id.channel);
}

void AudioSystem::SetVolume(AudioVoiceId id, float volume) {
    Voice* voice = Find(id);
    if (!voice)
        return;
    // The master volume is kept out of the stored value so that SetMasterVolume can reapply it:
    // 0.5 under a master of 0.5 goes out as 0.25.
    voice->volume = Clamp01(volume);
    if (MixerDevice* out = Output())
        out->SetVolume(id.channel, voice->volume * m_MasterVolume);
}

void AudioSystem::SetMasterVolume(float volume) {
    m_MasterVolume = Clamp01(volume);
    MixerDevice* out = Output();
    if (!out)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Voice& voice = m_Voices[static_cast<size_t>(channel)];
        if (Alive(voice))
            out->SetVolume(channel, voice.volume * m_MasterVolume);
    }
}

void AudioSystem::StopAll() {
    for (int channel = 0; channel < kChannelCount; ++channel)
        Release(channel);
}

bool AudioSystem::IsPlaying(AudioVoiceId id) const {
    const Voice* voice = Find(id);
    return voice && !voice->paused;
}

bool AudioSystem::IsPaused(AudioVoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->paused;
}

double AudioSystem::Position(AudioVoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice)
        return 0;
    const double length = voice->clip->Length();
    const double elapsed = std::max(0.0, Elapsed(*voice));
    // A loop of 2.5 seconds with 6 seconds elapsed is 1 second into its third pass.
    return voice->loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

// --- what was played -----------------------------------------------------------------------------

int AudioSystem::PlayCount(std::string_view clipName) const {
    // The map's transparent comparison looks up the view without building a string.
    auto it = m_PlayCounts.find(clipName);
    return it == m_PlayCounts.end() ? 0 : it->second;
}

void AudioSystem::ClearPlayHistory() {
    m_PlayCounts.clear();
    m_RecentPlays.clear();
}

std::vector<AudioVoiceInfo> AudioSystem::Voices() const {
    std::vector<AudioVoiceInfo> voices;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Voice& voice = m_Voices[static_cast<size_t>(channel)];
        if (!Alive(voice))
            continue;
        voices.push_back({voice.clip->Name(), channel, Position({channel, voice.serial}),
                          voice.volume * m_MasterVolume, voice.loop, voice.paused, voice.kind});
    }
    return voices;
}

}  // namespace engine
