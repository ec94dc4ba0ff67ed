/*
 * Plays the interface's effects and its background music, each sound on a child node of its own
 * with an AudioSource. The id route looks up or loads the clip and passes it to the clip overload,
 * which builds the player; one-shots and stopped players are removed later by a timer. Effects and
 * music have separate saved mute settings: muted effects are not started, while muted music keeps
 * running at volume zero.
 */
#include "ui/velmor/AudioManager.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/Message.h"
#include "ui/MsgType.h"
#include "ui/SoundSettings.h"

namespace zentrapix::velmor {

namespace {

// Removes the player's object once `seconds` of real time have passed: sounds run on the real clock,
// so a paused game does not keep finished players around.
void DestroyAfter(const AudioManager::Player& player, double seconds) {
    // Holds a handle instead of a pointer because the node may be gone when the timer fires: a
    // one-shot that is stopped early has two removals pending, and the later one must do nothing.
    auto destroy = [node = engine::Handle<engine::Node>(&player->GetNode())] {
        if (node)
            engine::Destroy(*node);
    };
    engine::Engine::Instance().GetDispatcher().PostAfter(seconds, std::move(destroy), engine::TimeKind::Real);
}

}  // namespace

// Unset reads as 0, so effects are on until 1 has been saved.
bool AudioManager::IsMuted() {
    return SoundSettings::GetSavedInt(KEY_SOUND_EFFECT, 0) == 1;
}

void AudioManager::SetMuted(bool muted) {
    SoundSettings::SetSavedInt(KEY_SOUND_EFFECT, muted ? 1 : 0);
}

bool AudioManager::IsMusicMuted() {
    return SoundSettings::GetSavedInt(KEY_SOUND_MUSIC, 0) == 1;
}

// Without a manager or a music player the choice is still saved, and PlayMusic applies it when the
// music starts.
void AudioManager::SetMusicMuted(bool muted) {
    if (AudioManager* manager = Existing(); manager && manager->m_MusicAS)
        manager->m_MusicAS->SetVolume(muted ? 0 : MAX_MUSIC_VOL);
    SoundSettings::SetSavedInt(KEY_SOUND_MUSIC, muted ? 1 : 0);
}

std::string AudioManager::GetAudioPath(eAudioId id) {
    return std::string(AUDIO_ROOT) + "/" + std::string(ToString(id));
}

void AudioManager::onAwake() {
    Message::AddListener(MsgType::ADS_WATCH_CHANGE, {this, &AudioManager::OnAdsWatchChange});
    PlayMusic();
}

// Must name the same message and method as the registration in onAwake, or the message could still
// reach a destroyed manager.
void AudioManager::OnDestroy() {
    Message::RemoveListener(MsgType::ADS_WATCH_CHANGE, {this, &AudioManager::OnAdsWatchChange});
}

void AudioManager::OnAdsWatchChange(bool isWatching) {
    SetMusicPause(isWatching);
}

std::shared_ptr<engine::AudioClip> AudioManager::ClipOf(eAudioId id) {
    if (auto it = dictionary.find(id); it != dictionary.end())
        return it->second;
    const std::string path = GetAudioPath(id);
    auto clip = engine::Engine::Instance().GetResources().Load<engine::AudioClip>(path);
    if (!clip) {
        // Not remembered: the next play tries again.
        engine::Log::Error("load audioclip failured:" + path);
        return nullptr;
    }
    dictionary.emplace(id, clip);
    return clip;
}

// The log line is written before the checks, so it also appears for sounds that stay silent. An
// empty player means muted, NONE or a clip that failed to load.
AudioManager::Player AudioManager::Play(eAudioId id, bool isLoop, bool isCheckMuted) {
    engine::Log::Info("play audio " + std::string(ToString(id)));
    if (isCheckMuted && IsMuted())
        return {};
    // NONE names a silent sound, not a missing file.
    if (id == eAudioId::NONE)
        return {};
    auto clip = ClipOf(id);
    if (!clip)
        return {};
    return Play(std::move(clip), isLoop, isCheckMuted);
}

AudioManager::Player AudioManager::Play(std::shared_ptr<engine::AudioClip> clip, bool isLoop,
                                        bool isCheckMuted) {
    if (isCheckMuted && IsMuted())
        return {};
    if (!clip)
        return {};
    engine::Node& child = GetNode().AddChild("AudioSource");
    auto& source = child.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetVolume(MAX_MUSIC_VOL);
    // Read before the clip is moved into the source, since the pointer is empty afterwards.
    const double length = clip->Length();
    source.SetClip(std::move(clip));
    source.SetLoop(isLoop);
    Player player(&source);
    // A loop has no end to wait for, so its player stays until Stop() is called on it.
    if (!isLoop)
        DestroyAfter(player, length + kOneShotLinger);
    source.Play();
    return player;
}

AudioManager::Player AudioManager::PlayOneShot(eAudioId id) {
    AudioManager* manager = Instance();
    return manager ? manager->Play(id, false, true) : Player{};
}

AudioManager::Player AudioManager::PlayLoop(eAudioId id) {
    AudioManager* manager = Instance();
    return manager ? manager->Play(id, true, true) : Player{};
}

// Silences the player at once but removes its node only after kStopDelay; an empty player is
// ignored.
void AudioManager::Stop(const Player& player) {
    if (!player)
        return;
    player->Pause();
    DestroyAfter(player, kStopDelay);
}

void AudioManager::PlayMusic() {
    // One music player at a time: a second start replaces the first instead of doubling the music.
    if (m_MusicAS) {
        m_MusicAS->Stop();
        engine::Destroy(m_MusicAS->GetNode());
    }
    // Skips the effects' mute check, so muted effects do not keep the music from starting. Muted
    // music starts at volume zero, which lets SetMusicMuted(false) bring it back by volume alone.
    m_MusicAS = Play(eAudioId::common_bgm, true, false);
    if (m_MusicAS)
        m_MusicAS->SetVolume(IsMusicMuted() ? 0 : MAX_MUSIC_VOL);
}

void AudioManager::SetMusicPause(bool isPause) {
    if (!m_MusicAS)
        return;
    if (isPause)
        m_MusicAS->Pause();
    else
        m_MusicAS->UnPause();
}

// True cannot override the saved mute: the music is audible only if value is true and music is not
// muted.
void AudioManager::SetMusicVolume(bool value) {
    if (!m_MusicAS)
        return;
    m_MusicAS->SetVolume(!IsMusicMuted() && value ? MAX_MUSIC_VOL : 0);
}

}  // namespace zentrapix::velmor
