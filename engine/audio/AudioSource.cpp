/*
 * Turns play, pause and volume requests on a node into voices of the engine's AudioSystem, holding
 * just their ids: one for the clip and a list for the one-shots. Play and PlayOneShot first ask
 * CanPlay, then keep the id that AudioSystem returns, and later calls pass those ids back. An id
 * whose sound has ended or lost its channel is ignored there, so nothing here has to watch for
 * endings. Disabling and destruction both lead to StopEverything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
AudioSystem& Audio() {
    return Engine::Instance().Audio();
}
}  // namespace

AudioSource::~AudioSource() {
    // A source on a detached node never got OnDisable; it may also outlive the engine.
    if (Engine* engine = Engine::TryInstance())
        StopEverything(engine->Audio());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip)
        return;
    m_Clip = std::move(clip);
    if (m_Voice) {
        Audio().Stop(m_Voice);
        m_Voice = {};
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem& audio = Audio();
    audio.SetVolume(m_Voice, OutputVolume(1));
    // The product with a shot's own scale is worked out afresh: at source volume 0.5, a shot of
    // scale 0.6 gets 0.3.
    for (const OneShot& shot : m_OneShots)
        audio.SetVolume(shot.voice, OutputVolume(shot.volumeScale));
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    // m_Volume keeps its value while muted; this call resends the outputs, which OutputVolume
    // turns to 0 or back.
    SetVolume(m_Volume);
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled())
        return true;
    Log::Warning(std::string("Cannot ") + what + " on a disabled audio source: " + GetNode().Path());
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play"))
        return;
    if (!m_Clip) {
        Log::Warning("The audio source on " + GetNode().Path() + " has no clip to play");
        return;
    }
    AudioSystem& audio = Audio();
    // Stopping first frees the channel of a clip still playing, so a restart finds one even when
    // main voices hold all the others.
    audio.Stop(m_Voice);
    m_Voice = audio.Play(m_Clip, OutputVolume(1), m_Loop, AudioVoiceKind::Main);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot"))
        return;
    if (!clip) {
        Log::Warning("PlayOneShot on " + GetNode().Path() + " was given no clip");
        return;
    }
    AudioSystem& audio = Audio();
    ForgetEndedOneShots(audio);
    volumeScale = std::max(0.0f, volumeScale);
    // An empty id means that no channel was free, so there is nothing to track.
    if (AudioVoiceId voice =
            audio.Play(std::move(clip), OutputVolume(volumeScale), false, AudioVoiceKind::OneShot))
        m_OneShots.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    StopEverything(Audio());
}

void AudioSource::StopEverything(AudioSystem& audio) {
    audio.Stop(m_Voice);
    m_Voice = {};
    for (const OneShot& shot : m_OneShots)
        audio.Stop(shot.voice);
    m_OneShots.clear();
}

void AudioSource::Pause() {
    AudioSystem& audio = Audio();
    audio.Pause(m_Voice);
    for (const OneShot& shot : m_OneShots)
        audio.Pause(shot.voice);
}

void AudioSource::UnPause() {
    AudioSystem& audio = Audio();
    audio.Resume(m_Voice);
    for (const OneShot& shot : m_OneShots)
        audio.Resume(shot.voice);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem& audio = Engine::Instance().Audio();
    if (audio.IsPlaying(m_Voice))
        return true;
    return std::any_of(m_OneShots.begin(), m_OneShots.end(),
                       [&](const OneShot& shot) { return audio.IsPlaying(shot.voice); });
}

double AudioSource::Time() const {
    return Engine::Instance().Audio().Position(m_Voice);
}

void AudioSource::ForgetEndedOneShots(const AudioSystem& audio) {
    std::erase_if(m_OneShots, [&](const OneShot& shot) {
        // Paused shots report not playing too, but must stay listed or UnPause could no longer
        // reach them.
        return !audio.IsPlaying(shot.voice) && !audio.IsPaused(shot.voice);
    });
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip)
        Play();
}

void AudioSource::OnDisable() {
    StopEverything(Audio());
}

}  // namespace engine
