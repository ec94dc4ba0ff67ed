/*
 * Drives the interface sound manager through its static calls and reads the result back from the
 * silent device's voices and play counts. The first play request builds the manager, which starts
 * the music; further sounds become child players of its node, so counting children counts players.
 * The mute switches, the ad message and button clicks act on that same manager. Switch values and
 * message listeners are shared static state, so the fixture resets them around each test, and
 * assertions about the manager's creation must come before the first sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "ui/ButtonAudio.h"
#include "ui/ButtonAudioIgnore.h"
#include "ui/Message.h"
#include "ui/MsgType.h"
#include "ui/SoundSettings.h"
#include "ui/UiSound.h"
#include "ui/velmor/AudioManager.h"

namespace {

using zentrapix::Message;
using zentrapix::MsgType;
using zentrapix::SoundSettings;
using zentrapix::velmor::AudioManager;
using zentrapix::velmor::eAudioId;

// Assets root for the tests. The manager asks for names such as "audio/common_bgm", which the
// baked tree holds as "/audio/common_bgm.wav" under this directory.
const std::string kBakedAssets = std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked";

// The interface sound manager over the baked sounds, on a silent device whose bookkeeping says what
// plays, how loud, and whether it is paused.
class InterfaceAudioTest : public testing_support::EngineTest {
  protected:
    // Listeners and sound settings are static and outlive a test, so they are cleared here as well
    // as in the destructor; a test then starts clean whatever ran before it.
    InterfaceAudioTest() {
        Eng().GetResources().SetRoot(kBakedAssets);
        Message::RemoveAll();
        SoundSettings::Reset();
    }
    ~InterfaceAudioTest() override {
        SoundSettings::Reset();
        Message::RemoveAll();
    }

    // Returns copies, not views into the device. A result taken before a Step is therefore a
    // snapshot that later states can be compared with, as the position and channel checks do.
    std::vector<engine::AudioVoiceInfo> VoicesOf(const std::string& clip) const {
        std::vector<engine::AudioVoiceInfo> found;
        for (const auto& voice : m_Audio().Voices())
            if (voice.clip == clip)
                found.push_back(voice);
        return found;
    }
    // The size check is non-fatal: with two music voices the test is marked failed but goes on
    // with the first. Without music the result is empty, so callers assert it before dereferencing
    // when that could happen.
    std::optional<engine::AudioVoiceInfo> Music() const {
        auto music = VoicesOf("common_bgm");
        EXPECT_LE(music.size(), 1u) << "one music player at a time";
        return music.empty() ? std::nullopt : std::optional(music.front());
    }
    int Plays(const std::string& clip) const { return m_Audio().PlayCount(clip); }
    // Counts the children of the manager's node, so the music player is included: music plus one
    // click gives 2. Before the manager exists the answer is 0, and asking does not create it.
    size_t Players() const {
        AudioManager* manager = AudioManager::Existing();
        return manager ? manager->GetNode().ChildCount() : 0;
    }
    // Converts to whole frames at 60 per second. The added 0.5 rounds to the nearest frame, since
    // the cast alone would cut 8.9999 down to 8 where 0.15 s means 9.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  private:
    const engine::AudioSystem& m_Audio() const { return engine::Engine::Instance().Audio(); }
};

TEST_F(InterfaceAudioTest, FirstSoundMakesTheManagerWhichStartsTheMusic) {
    // Has to come before any sound is requested, because the request below is what creates the
    // manager.
    EXPECT_EQ(AudioManager::Existing(), nullptr);

    auto click = AudioManager::PlayOneShot(eAudioId::common_audio_btn);

    ASSERT_TRUE(click);
    ASSERT_NE(AudioManager::Existing(), nullptr);
    auto music = Music();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, AudioManager::MAX_MUSIC_VOL);
    // The click is read back in the frame that started it, so its voice is still on the device.
    const auto clicks = VoicesOf("common_audio_btn");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clicks.front().loop);
    EXPECT_FLOAT_EQ(clicks.front().volume, 0.8f);
    EXPECT_EQ(click->GetNode().Name(), "AudioSource");
    EXPECT_EQ(click->GetNode().Parent(), &AudioManager::Existing()->GetNode());
    EXPECT_EQ(AudioManager::GetAudioPath(eAudioId::common_audio_btn), "audio/common_audio_btn");
}

// Music always plays; its switch only sets its volume. The effects switch keeps new sounds from
// starting and leaves the music alone.
TEST_F(InterfaceAudioTest, MuteSwitchesSilenceEffectsAndTurnMusicDown) {
    // One row per combination of the two switches. The columns show them to be independent:
    // clickPlays follows effectsMuted alone, and musicVolume follows musicMuted alone.
    struct Case {
        bool effectsMuted;
        bool musicMuted;
        bool clickPlays;
        float musicVolume;
    };
    const Case cases[] = {
        {false, false, true, 0.8f},
        {true, false, false, 0.8f},
        {false, true, true, 0},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "effects muted " << c.effectsMuted << ", music muted " << c.musicMuted);
        // Each row needs a manager that does not exist yet and play counts from zero, since Plays
        // is compared with exactly 1 or 0. The assets root is set again after the restart.
        Restart();
        Eng().GetResources().SetRoot(kBakedAssets);
        // Both switches are set before the first sound, so this also covers music that starts out
        // muted, not just music turned down while playing.
        AudioManager::SetMuted(c.effectsMuted);
        AudioManager::SetMusicMuted(c.musicMuted);

        auto click = AudioManager::PlayOneShot(eAudioId::common_audio_btn);

        EXPECT_EQ(static_cast<bool>(click), c.clickPlays);
        EXPECT_EQ(Plays("common_audio_btn"), c.clickPlays ? 1 : 0);
        EXPECT_EQ(Players(), c.clickPlays ? 2u : 1u) << "a muted sound makes no player";
        auto music = Music();
        ASSERT_TRUE(music);
        EXPECT_FLOAT_EQ(music->volume, c.musicVolume);
        // Muted music has volume 0 but is not paused; the two states are separate on the device.
        EXPECT_FALSE(music->paused);
    }
}

TEST_F(InterfaceAudioTest, MutingMusicKeepsItPlayingAndUnmutingRestoresItsVolume) {
    // NONE plays no effect, yet the request still creates the manager and so starts the music. It
    // is the way to get music with nothing else on the device.
    AudioManager::PlayOneShot(eAudioId::NONE);
    const auto before = Music();
    ASSERT_TRUE(before);

    AudioManager::SetMusicMuted(true);
    StepSeconds(1);
    const auto muted = Music();
    ASSERT_TRUE(muted);
    EXPECT_FLOAT_EQ(muted->volume, 0);
    EXPECT_EQ(muted->channel, before->channel) << "the same player, not a new one";
    EXPECT_GT(muted->position, before->position) << "muted music goes on";
    // The stored number means muted: 1 is muted, 0 is audible. The fallback of -1 tells a missing
    // entry from a stored 0.
    EXPECT_EQ(Eng().Prefs().GetInt(AudioManager::KEY_SOUND_MUSIC, -1), 1);

    AudioManager::SetMusicMuted(false);
    EXPECT_FLOAT_EQ(Music()->volume, AudioManager::MAX_MUSIC_VOL);
    EXPECT_EQ(Eng().Prefs().GetInt(AudioManager::KEY_SOUND_MUSIC, -1), 0);
    // Plays counts starts, so a mute done by stopping and starting the clip would show up here as
    // 2.
    EXPECT_EQ(Plays("common_bgm"), 1) << "never restarted";

    // The settings dialog's music button goes through SetMusicVolume too.
    AudioManager::Existing()->SetMusicVolume(false);
    EXPECT_FLOAT_EQ(Music()->volume, 0);
    AudioManager::Existing()->SetMusicVolume(true);
    EXPECT_FLOAT_EQ(Music()->volume, AudioManager::MAX_MUSIC_VOL);
    // The argument of SetMusicVolume runs opposite to that of SetMusicMuted: true asks for sound.
    // When the two disagree, the mute switch wins and the volume stays 0.
    AudioManager::SetMusicMuted(true);
    AudioManager::Existing()->SetMusicVolume(true);
    EXPECT_FLOAT_EQ(Music()->volume, 0) << "muted music stays silent";
}

TEST_F(InterfaceAudioTest, SwitchesAreReadAndWrittenThroughTheSavedSettings) {
    // Without a source: the engine's settings store, default on.
    EXPECT_FALSE(AudioManager::IsMuted());
    AudioManager::SetMuted(true);
    EXPECT_EQ(Eng().Prefs().GetInt("sound_effect", -1), 1);
    EXPECT_TRUE(AudioManager::IsMuted());

    // Stands in for a save file that knows only the music switch. The functions below capture this
    // map by reference, and the fixture's destructor resets the settings so that they do not reach
    // the next test.
    std::map<std::string, int> saved{{"sound_music", 1}};
    SoundSettings::SetSavedInts({[&saved](const std::string& key, int fallback) {
                                     auto it = saved.find(key);
                                     return it == saved.end() ? fallback : it->second;
                                 },
                                 [&saved](const std::string& key, int value) { saved[key] = value; }});
    // The engine's own store still holds sound_effect = 1 from above. Reading "not muted" here
    // shows that the installed source replaces that store and that a missing key does not fall
    // through to it.
    EXPECT_FALSE(AudioManager::IsMuted()) << "the save file has no entry: on";
    EXPECT_TRUE(AudioManager::IsMusicMuted());
    AudioManager::SetMuted(true);
    AudioManager::SetMusicMuted(false);
    // Comparing the whole map also proves that no further keys were written. The engine's store
    // must stay without the music key, as the switch was only set after the source was installed.
    EXPECT_EQ(saved, (std::map<std::string, int>{{"sound_effect", 1}, {"sound_music", 0}}));
    EXPECT_FALSE(Eng().Prefs().HasKey("sound_music"));
}

TEST_F(InterfaceAudioTest, OneShotsRemoveTheirPlayersAndLoopsLiveUntilStopped) {
    // Both results are handles that turn false once their player is destroyed, which is how the
    // test watches lifetimes.
    auto click = AudioManager::PlayOneShot(eAudioId::common_audio_btn);
    auto jingle = AudioManager::PlayLoop(eAudioId::common_Congrats);
    ASSERT_TRUE(click && jingle);
    const double clickLength = click->Clip()->Length();

    // Stops 0.1 s short of clip length plus linger; the 0.2 s step after it crosses that limit, so
    // the removal is pinned to a narrow window.
    StepSeconds(clickLength + AudioManager::kOneShotLinger - 0.1);
    EXPECT_TRUE(click) << "kept until two seconds after its end";
    StepSeconds(0.2);
    EXPECT_FALSE(click);

    StepSeconds(10);
    ASSERT_TRUE(jingle);
    EXPECT_TRUE(jingle->IsPlaying());
    // A loop counts as one play, however long it runs.
    EXPECT_EQ(Plays("common_Congrats"), 1);

    // Stopping works in two stages: the voice is paused at once, while the player and its voice
    // disappear within the next 0.15 s (9 frames). The handle must therefore still be valid right
    // after the call.
    AudioManager::Stop(jingle);
    ASSERT_TRUE(jingle);
    EXPECT_TRUE(VoicesOf("common_Congrats").at(0).paused) << "silent at once";
    StepSeconds(0.15);
    EXPECT_FALSE(jingle);
    EXPECT_TRUE(VoicesOf("common_Congrats").empty());
    EXPECT_TRUE(Music()) << "the music is not a one-shot";

    AudioManager::Stop(jingle);  // gone already: nothing happens
}

TEST_F(InterfaceAudioTest, MissingClipIsLoggedSkippedAndTriedAgainLater) {
    // This root holds the music clip alone, so the manager can start normally while the effect's
    // file is absent.
    testing_support::TempDir sounds;
    std::filesystem::create_directories(sounds.Path() / "audio");
    std::filesystem::copy_file(kBakedAssets + "/audio/common_bgm.wav",
                               sounds.Path() / "audio/common_bgm.wav");
    Eng().GetResources().SetRoot(sounds.Str());

    EXPECT_FALSE(AudioManager::PlayOneShot(eAudioId::common_Fail));
    EXPECT_TRUE(LoggedContaining("load audioclip failured:audio/common_Fail"));
    EXPECT_EQ(Players(), 1u) << "only the music";

    // Supplying the file and asking again shows that a failed load is not remembered as a
    // permanent miss.
    std::filesystem::copy_file(kBakedAssets + "/audio/common_Fail.wav",
                               sounds.Path() / "audio/common_Fail.wav");
    EXPECT_TRUE(AudioManager::PlayOneShot(eAudioId::common_Fail));
    EXPECT_EQ(Plays("common_Fail"), 1);

    // Drops the load failure logged above; otherwise the empty-log check below would fail on it.
    logged.clear();
    EXPECT_FALSE(AudioManager::PlayOneShot(eAudioId::NONE));
    EXPECT_TRUE(logged.empty()) << "NONE is silence, not a missing file";
}

TEST_F(InterfaceAudioTest, AdVideoPausesTheMusicUntilItEnds) {
    // Creates the manager first, since it is the one listening for the ad message.
    AudioManager::PlayOneShot(eAudioId::NONE);
    ASSERT_TRUE(Music());

    Message::Send(MsgType::ADS_WATCH_CHANGE, true);
    StepSeconds(1);
    const auto paused = Music();
    EXPECT_TRUE(paused->paused);
    Message::Send(MsgType::ADS_WATCH_CHANGE, false);
    StepSeconds(0.5);
    EXPECT_FALSE(Music()->paused);
    // The position has moved past the one held during the pause, so the clip is really advancing
    // and not merely flagged as unpaused.
    EXPECT_GT(Music()->position, paused->position);

    // The node is gone after the following Step, and the listener count of 0 shows that the
    // manager unsubscribed when it was destroyed.
    engine::Destroy(AudioManager::Existing()->GetNode());
    Step();
    EXPECT_EQ(Message::ListenerCount(MsgType::ADS_WATCH_CHANGE), 0u);
    Message::Send(MsgType::ADS_WATCH_CHANGE, true);  // nobody to reach
}

TEST_F(InterfaceAudioTest, ButtonsClickWithTheirSoundUnlessIgnoredOrMuted) {
    // One button setup per row, with the clip its click should start.
    struct Case {
        const char* name;
        std::optional<eAudioId> audioId;  // none: the default
        bool ignored;
        bool muted;
        const char* expected;  // null: silent
    };
    const Case cases[] = {
        {"default click", std::nullopt, false, false, "common_audio_btn"},
        {"own sound", eAudioId::common_Congrats, false, false, "common_Congrats"},
        {"ignored", std::nullopt, true, false, nullptr},
        {"muted", std::nullopt, false, true, nullptr},
        {"NONE", eAudioId::NONE, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Eng().GetResources().SetRoot(kBakedAssets);
        AudioManager::SetMuted(c.muted);
        engine::Node& node = ActiveScene().CreateNode("BtnOk");
        // The sound component first: it finds its button when shown, not when made.
        auto& audio = node.AddComponent<zentrapix::ButtonAudio>();
        auto& button = node.AddComponent<engine::Button>();
        // Left untouched when the row gives no id, so that the component's own default is what
        // gets tested.
        if (c.audioId)
            audio.audioId = *c.audioId;
        if (c.ignored)
            node.AddComponent<zentrapix::ButtonAudioIgnore>();
        // This round of hiding and showing lets the sound component find the button, which was
        // added after it.
        node.SetActive(false);
        node.SetActive(true);
        // Hidden and shown again: still one click sound per click.
        node.SetActive(false);
        node.SetActive(true);

        ASSERT_TRUE(button.Press());
        Step();

        const auto& plays = Eng().Audio().RecentPlays();
        // Ignores the music, so it holds both for an empty list and for one with the music alone.
        // A silent row need not say whether the manager was created.
        const bool silent = std::none_of(plays.begin(), plays.end(),
                                         [](const std::string& clip) { return clip != "common_bgm"; });
        if (c.expected) {
            EXPECT_EQ(Plays(c.expected), 1);
            EXPECT_EQ(plays.size(), 2u) << "the music and one click";
        } else {
            EXPECT_TRUE(silent);
        }
    }
}

// Views name their sounds by path instead of by id. Both kinds of path end up as players of the
// manager and obey the effects switch.
TEST_F(InterfaceAudioTest, ViewSoundsByPathGoThroughTheManagerAndItsSwitch) {
    zentrapix::PlayInterfaceSound("audio/common_audio_pause_in");
    EXPECT_EQ(Plays("common_audio_pause_in"), 1);
    EXPECT_EQ(Plays("common_bgm"), 1) << "the first view animation starts the music";
    zentrapix::PlayInterfaceSound("audio/game_money");  // not an interface sound: played as a clip
    EXPECT_EQ(Plays("game_money"), 1);
    // The music and two sounds. No frame has been stepped, so neither one-shot has been removed
    // yet.
    EXPECT_EQ(Players(), 3u);

    AudioManager::SetMuted(true);
    zentrapix::PlayInterfaceSound("audio/common_audio_pause_out");
    zentrapix::PlayInterfaceSound("audio/game_money");
    EXPECT_EQ(Plays("common_audio_pause_out"), 0);
    // Still the one play from before the mute, so the clip played by plain path is silenced too.
    EXPECT_EQ(Plays("game_money"), 1);
}

}  // namespace
