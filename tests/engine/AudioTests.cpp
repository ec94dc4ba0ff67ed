/*
 * Tests sound playback by game frames, without needing a real audio device. The fixture owns an
 * engine with temporary data and resource folders, writes WAV files there, loads them as clips and
 * puts them on audio sources in the active scene. Stepping the engine moves playback forward by
 * 1/60 s a frame, so positions and endings can be predicted. Tests look at a source from outside
 * through the audio system's voice list, play counts and recent plays, and collect warnings and
 * errors through a log observer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::AudioVoiceKind;

constexpr double kFrame = 1.0 / 60.0;
// 0.46 s is 27.6 frames: audible for 27 frames after Play, ended on the 28th.
constexpr double kBlipSeconds = 0.46;
// Must be kept in step with kBlipSeconds: 27 frames are 0.45 s, still inside the clip, and 28 are
// about 0.467 s, past its end.
constexpr int kBlipFrames = 28;

// A headless engine at a fixed step whose resource folder holds the sounds a test writes.
class AudioTest : public ::testing::Test {
  protected:
    // The observer is set before the engine is created, so warnings during start-up are caught
    // too. It copies each line into a string, since a string_view does not own its text.
    AudioTest() {
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level != engine::Log::Level::Info)
                logged.emplace_back(line);
        });
        Restart(true);
    }
    // The engine goes first, while the observer and the list it writes to still exist. The
    // observer is then removed because it holds a pointer to this fixture.
    ~AudioTest() override {
        m_Engine.reset();
        engine::Log::SetObserver(nullptr);
    }

    void Restart(bool headless) {
        // Destroys the old engine before the new one is built. With the assignment alone,
        // make_unique would run first and two engines would exist at once on the same data folder.
        m_Engine.reset();
        m_Engine = std::make_unique<engine::Engine>(engine::EngineConfig{.dataDir = dataDir.Str(),
                                                                         .resourceDir = resources.Str(),
                                                                         .fixedStep = true,
                                                                         .writeLogFile = false,
                                                                         .headless = headless});
    }
    engine::Engine& Eng() { return *m_Engine; }
    AudioSystem& Audio() { return m_Engine->Audio(); }
    void Step(int frames = 1) { m_Engine->StepFrames(frames); }

    // Takes the path with its extension, whereas resources are loaded without one.
    void WriteFile(const std::string& resourcePath, const std::vector<uint8_t>& bytes) {
        const auto file = resources.Path() / resourcePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A 16-bit mono 44.1 kHz WAV (the mixer's own rate, so no resampling blurs the length).
    void WriteWav(const std::string& resourcePath, double seconds) {
        // Rounded to whole samples: 0.46 s gives 20286 samples, or 40572 bytes of data.
        const uint32_t samples = static_cast<uint32_t>(std::lround(seconds * 44100));
        std::vector<uint8_t> wav;
        wav.reserve(44 + samples * 2);
        // Writes exactly four characters, the size of a RIFF tag; this is why "fmt " carries a
        // trailing space.
        auto text = [&](const char* s) {
            for (int i = 0; i < 4; ++i)
                wav.push_back(static_cast<uint8_t>(s[i]));
        };
        // WAV numbers are little-endian, so the lowest byte goes first, whatever the byte order of
        // the host.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint16_t v) {
            wav.push_back(static_cast<uint8_t>(v));
            wav.push_back(static_cast<uint8_t>(v >> 8));
        };
        // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 are 36,
        // plus two bytes a sample. The comma operator guarantees left-to-right order, which the
        // byte layout depends on.
        text("RIFF"), u32(36 + samples * 2), text("WAVE");
        // In order: chunk size 16, format 1 (PCM), one channel, sample rate, bytes per second,
        // bytes per sample frame, bits per sample.
        text("fmt "), u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
        text("data"), u32(samples * 2);
        // A quiet sine of about 421 Hz (0.06 radians a sample). Each value becomes a signed 16-bit
        // number first and is then reinterpreted as unsigned, which keeps its bits for u16.
        for (uint32_t i = 0; i < samples; ++i)
            u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
        WriteFile(resourcePath + ".wav", wav);
    }
    // Writes the file and loads it through the resource system, so each clip in these tests goes
    // through real decoding. A failed load is reported here but still returned as null.
    std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds = kBlipSeconds) {
        WriteWav("Sounds/" + name, seconds);
        auto clip = Eng().GetResources().Load<AudioClip>("Sounds/" + name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    // The clip is set after the component was added, so the source woke without one and stays
    // silent until Play. To test playing on awake, pass the clip to AddComponent instead.
    AudioSource& Speaker(std::shared_ptr<AudioClip> clip, engine::Node* parent = nullptr) {
        engine::Node& node =
            parent ? parent->AddChild("Speaker") : Eng().Scenes().ActiveScene().CreateNode("Speaker");
        auto& source = node.AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    bool LoggedContaining(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Both folders are declared before the engine, so they are built before it and removed after
    // it.
    testing_support::TempDir dataDir;
    testing_support::TempDir resources;
    std::vector<std::string> logged;

  private:
    std::unique_ptr<engine::Engine> m_Engine;
};

TEST_F(AudioTest, ClipsDecodeFromWavAndOggWithTheirLength) {
    // copy_file does not create missing folders. The fixture file is copied in because WriteWav
    // can only produce WAV.
    std::filesystem::create_directories(resources.Path() / "Sounds");
    std::filesystem::copy_file(ZENTRAPIX_SOURCE_DIR "/tests/fixtures/audio/chime.ogg",
                               resources.Path() / "Sounds/chime.ogg");
    auto ogg = Eng().GetResources().Load<AudioClip>("Sounds/chime");
    auto wav = Clip("blip", 0.25);
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->Name(), "chime");
    EXPECT_EQ(ogg->Path(), "Sounds/chime");
    // Looser than the WAV check below, whose length is exact to the sample.
    EXPECT_NEAR(ogg->Length(), 0.7, 1e-3);
    EXPECT_NE(ogg->Chunk(), nullptr);
    EXPECT_NEAR(wav->Length(), 0.25, 1e-4);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(AudioTest, MissingOrBrokenClipIsALoggedNull) {
    struct Case {
        std::string path;
        // No value means that no file is written at all, while an empty vector writes a file of
        // zero bytes; the two must be logged differently.
        std::optional<std::vector<uint8_t>> wavBytes;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {"Sounds/none", std::nullopt, "Resource not found: Sounds/none"},
        {"Sounds/broken", std::vector<uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3, 4, 'n', 'o', 'p', 'e'},
         "Cannot decode the sound Sounds/broken"},
        {"Sounds/empty", std::vector<uint8_t>{}, "Cannot decode the sound Sounds/empty: the file is empty"},
    };
    for (const Case& c : cases) {
        if (c.wavBytes)
            WriteFile(c.path + ".wav", *c.wavBytes);
        // Drops the lines of earlier cases, so a match can only come from this load.
        logged.clear();
        EXPECT_EQ(Eng().GetResources().Load<AudioClip>(c.path), nullptr) << c.path;
        EXPECT_TRUE(LoggedContaining(c.logLine)) << c.path;
    }
    // Playing what did not load is a warning, not a crash.
    auto& source = Speaker(Eng().GetResources().Load<AudioClip>("Sounds/none"));
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(LoggedContaining("has no clip to play"));
    EXPECT_TRUE(LoggedContaining("PlayOneShot on Speaker was given no clip"));
}

TEST_F(AudioTest, ClipPlaysForItsLengthInGameFrames) {
    auto blip = Clip("blip");
    auto& source = Speaker(blip);
    EXPECT_TRUE(Audio().IsNullDevice());
    EXPECT_FALSE(source.IsPlaying());  // no playOnAwake: the clip came after the source woke

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step(12);
    EXPECT_NEAR(source.Time(), 12 * kFrame, 1e-9);
    // Brings the total to 27 frames, the last on which the 0.46 s clip is still audible; the
    // single Step after it ends the clip.
    Step(kBlipFrames - 1 - 12);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
    // A finished clip reports position 0, not its length.
    EXPECT_EQ(source.Time(), 0);
    EXPECT_TRUE(Audio().Voices().empty());

    // Play restarts; a different clip stops what plays.
    source.Play();
    Step(5);
    // Called while the clip is at frame 5: it starts over on the same source, and the position
    // goes back to 0.
    source.Play();
    EXPECT_NEAR(source.Time(), 0, 1e-9);
    source.SetClip(Clip("other"));
    EXPECT_FALSE(source.IsPlaying());
    // Three Play calls, the restart included. Setting another clip stops the sound but starts
    // nothing, so "other" stays at 0.
    EXPECT_EQ(Audio().PlayCount("blip"), 3);
    EXPECT_EQ(Audio().PlayCount("other"), 0);
}

TEST_F(AudioTest, LoopKeepsPlayingPastItsLength) {
    auto& source = Speaker(Clip("hum"));
    source.SetLoop(true);
    source.Play();
    Step(100);
    EXPECT_TRUE(source.IsPlaying());
    // 100 frames are about 1.667 s, which is three full rounds of 0.46 s and about 0.287 s into
    // the fourth.
    EXPECT_NEAR(source.Time(), std::fmod(100 * kFrame, kBlipSeconds), 1e-6);
    EXPECT_EQ(Audio().PlayCount("hum"), 1);  // one start, however many rounds

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Audio().Voices().empty());
}

TEST_F(AudioTest, OneShotsOverlapAndEnd) {
    auto shot = Clip("shot", 0.2);  // 12 frames
    auto& source = Speaker(Clip("music"));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(shot);
    Step(6);
    // Starts six frames after the first shot, so the two end six frames apart, on frames 12 and
    // 18.
    source.PlayOneShot(shot, 0.5f);
    EXPECT_EQ(Audio().Voices().size(), 3u);
    EXPECT_EQ(Audio().PlayCount("shot"), 2);
    // The history lists starts in order and keeps repeats as separate entries.
    EXPECT_EQ(Audio().RecentPlays(), (std::deque<std::string>{"music", "shot", "shot"}));

    Step(6);
    EXPECT_EQ(Audio().Voices().size(), 2u);  // the first shot ended
    Step(6);
    ASSERT_EQ(Audio().Voices().size(), 1u);
    EXPECT_EQ(Audio().Voices().front().clip, "music");

    // Without its own clip playing, a source is playing exactly while a one-shot is.
    source.Stop();
    source.PlayOneShot(shot);
    EXPECT_TRUE(source.IsPlaying());
    Step(12);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    auto& source = Speaker(Clip("blip"));
    source.Play();
    source.PlayOneShot(Clip("tick", 0.3));
    Step(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Far longer than either clip, so a position that still moved while paused would have ended
    // both.
    Step(60);
    EXPECT_NEAR(source.Time(), 10 * kFrame, 1e-9);
    const auto voices = Audio().Voices();
    ASSERT_EQ(voices.size(), 2u);  // both held, still on their channels
    EXPECT_TRUE(voices[0].paused && voices[1].paused);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // 10 frames before the pause and 17 after make 27, still inside the clip. The shorter "tick"
    // is over by then, at frame 18, so only the main clip can keep the source playing.
    Step(kBlipFrames - 10 - 1);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumeCombinesSourceScaleMuteAndMaster) {
    auto& source = Speaker(Clip("music"));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Clip("shot"), 0.5f);
    // Set after both sounds have started: a volume change must reach voices that are already
    // playing.
    Audio().SetMasterVolume(0.5f);
    auto volumes = [&] {
        std::vector<float> out;
        for (const auto& v : Audio().Voices())
            out.push_back(v.volume);
        return out;
    };
    // The clip gets source 0.5 * master 0.5 = 0.25, and the one-shot its own scale on top, 0.125.
    EXPECT_EQ(volumes(), (std::vector<float>{0.25f, 0.125f}));

    source.SetMute(true);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
    Step(3);
    EXPECT_TRUE(source.IsPlaying());  // muted sounds go on
    EXPECT_NEAR(source.Time(), 3 * kFrame, 1e-9);
    source.SetMute(false);
    source.SetVolume(1);
    EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.25f}));

    // Volumes are held between 0 and 1: 3 becomes 1, and -1 becomes 0.
    Audio().SetMasterVolume(3);
    source.SetVolume(-1);
    EXPECT_EQ(Audio().MasterVolume(), 1);
    EXPECT_EQ(source.Volume(), 0);
}

TEST_F(AudioTest, EverythingStopsWhenTheSourceGoesAway) {
    enum class Action { DeactivateNode, DeactivateParent, DisableComponent, DestroyNode };
    auto music = Clip("music");
    auto shot = Clip("shot");
    for (Action action :
         {Action::DeactivateNode, Action::DeactivateParent, Action::DisableComponent, Action::DestroyNode}) {
        engine::Node& parent = Eng().Scenes().ActiveScene().CreateNode("Panel");
        AudioSource& source = Speaker(music, &parent);
        // One of the actions destroys the source, after which the plain reference must not be
        // used. The handle can be asked whether the source still exists.
        engine::Handle<AudioSource> handle(source);
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(shot);
        // Confirms that both sounds are really playing; otherwise the empty voice list below would
        // prove nothing.
        ASSERT_EQ(Audio().Voices().size(), 2u);
        switch (action) {
            case Action::DeactivateNode:
                source.GetNode().SetActive(false);
                break;
            case Action::DeactivateParent:
                parent.SetActive(false);
                break;
            case Action::DisableComponent:
                source.SetEnabled(false);
                break;
            case Action::DestroyNode:
                engine::Destroy(source.GetNode());
                break;
        }
        Step();
        EXPECT_TRUE(Audio().Voices().empty()) << static_cast<int>(action);
        if (handle) {
            EXPECT_FALSE(handle->IsPlaying());
        }
        // The handle empties in the destroy case alone; after the other actions the source is
        // still there, only silent.
        EXPECT_EQ(!handle, action == Action::DestroyNode);
        // Clears the scene for the next round, which builds a new panel and speaker.
        engine::Destroy(parent);
        Step();
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    engine::Node& node = Eng().Scenes().ActiveScene().CreateNode("Jingle");
    // The clip is passed at construction, so it is already there when the source wakes and starts
    // by itself.
    auto& source = node.AddComponent<AudioSource>(Clip("jingle"));
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // An inactive source refuses to play.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(LoggedContaining("Cannot play on a disabled audio source: Jingle"));

    node.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // The two activations count; the refused Play in between does not.
    EXPECT_EQ(Audio().PlayCount("jingle"), 2);
}

TEST_F(AudioTest, OneShotsGiveWayWhenChannelsRunOut) {
    auto shot = Clip("shot");
    auto& source = Speaker(Clip("music"));
    source.SetLoop(true);
    source.Play();
    // More one-shots than channels, and than the play history keeps.
    const int count = static_cast<int>(AudioSystem::kRecentPlayCount) + 8;
    std::vector<engine::AudioVoiceId> shots;
    // No frame passes in this loop, so no shot can end by itself; those that are gone were pushed
    // out by newer ones.
    for (int i = 0; i < count; ++i)
        shots.push_back(Audio().Play(shot, 1, false));
    EXPECT_EQ(Audio().Voices().size(), static_cast<size_t>(AudioSystem::kChannelCount));
    EXPECT_TRUE(source.IsPlaying());  // the looping clip kept its channel
    // The oldest one-shot gives way first, and the newest keeps its channel.
    EXPECT_FALSE(Audio().IsPlaying(shots.front()));
    EXPECT_TRUE(Audio().IsPlaying(shots.back()));
    EXPECT_EQ(Audio().PlayCount("shot"), count);
    EXPECT_EQ(Audio().PlayCount("music"), 1);
    EXPECT_EQ(Audio().RecentPlays().size(), AudioSystem::kRecentPlayCount);
    // The history holds a limited number of starts, so "music", the first, has dropped out, while
    // its play count above is still 1.
    EXPECT_EQ(Audio().RecentPlays().front(), "shot");

    // With every channel held by a main clip, another sound is dropped and says so.
    Audio().StopAll();
    // Main clips do not give way as one-shots do, so filling each channel with one leaves no room.
    // The refused Play then returns an id that tests as false.
    for (int i = 0; i < AudioSystem::kChannelCount; ++i)
        Audio().Play(shot, 1, true, AudioVoiceKind::Main);
    EXPECT_FALSE(Audio().Play(shot, 1, false));
    EXPECT_TRUE(LoggedContaining("No free audio channel for shot"));
}

TEST_F(AudioTest, NullDeviceWhenHeadlessOrTheDriverIsDummy) {
    EXPECT_TRUE(Audio().IsNullDevice());
    EXPECT_EQ(Audio().DeviceName(), "");

    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Not headless this time, so the null device has to come from the driver setting. The variable
    // matters only while the engine starts and is put back before the check.
    Restart(false);
    if (saved)
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(Audio().IsNullDevice());

    // A clip may outlive the engine that decoded it.
    auto clip = Clip("keep");
    // The clip is still playing when its engine is torn down; the test's own shared pointer keeps
    // it readable afterwards.
    Speaker(clip).Play();
    Restart(true);
    EXPECT_NEAR(clip->Length(), kBlipSeconds, 1e-4);
}

}  // namespace
