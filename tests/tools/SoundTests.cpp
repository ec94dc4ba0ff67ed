/*
 * Tests the sound tools at three levels: the WAV files the build has baked, the synthesiser run on
 * small hand-made scores, and the recipe parser with the folder baker on top of it. Small helpers
 * decode WAV bytes into floats and measure peak, loudness and pitch, so most audio checks compare
 * measurements with a tolerance and not stored samples. The tests on baked clips share one map of
 * file bytes that is filled before the first of them runs. The synthesiser and parser tests need
 * no files, and the folder test writes its own recipes into a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "support/TempDir.h"
#include "tools/zentrapix-assets/AssetError.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/SoundBaker.h"
#include "tools/zentrapix-assets/SoundRecipe.h"
#include "tools/zentrapix-assets/SoundSynth.h"
#include "tools/zentrapix-assets/WavFile.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;

// The recipe sources, for baking afresh inside a test; the finished bake lies in the build tree
// instead.
const fs::path kAssets = fs::path(ZENTRAPIX_SOURCE_DIR) / "assets";
constexpr int kRate = SoundScore::kSampleRate;

// The interface sounds, loaded by name under "audio/", and the game sounds of the board.
const std::vector<std::string> kInterfaceClips = {
    "audio/common_audio_btn", "audio/common_audio_pause_in", "audio/common_audio_pause_out",
    "audio/common_bgm",       "audio/common_Congrats",       "audio/common_Fail",
};
// The order matters: the position is the combo index, and the pitch test expects each clip to
// sound higher than the one before it.
const std::vector<std::string> kMergeClips = {
    "audio/game_combine_0", "audio/game_combine_1", "audio/game_combine_2", "audio/game_combine_3",
    "audio/game_combine_4", "audio/game_combine_5", "audio/game_combine_6", "audio/game_combine_7"};
const std::vector<std::string> kOtherGameClips = {"audio/game_hit", "audio/game_money"};
const std::string kMusic = "audio/common_bgm";

// Builds the value from its lowest byte upwards: 44 AC 00 00 in hex gives 0xAC44, which is 44100.
// The size may be at most 4, and at() throws when a read runs past the end.
uint32_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(bytes.at(at + i)) << (8 * i);
    return value;
}

// Copies four bytes through plain iterators with no bounds check, so the caller must know that at
// + 4 lies within the bytes.
std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    return {bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + 4)};
}

// The samples of a 16-bit mono WAV, read straight from the bytes, in -1..1.
std::vector<float> Samples(const std::vector<uint8_t>& wav) {
    std::vector<float> samples;
    // Stopping at at + 1 leaves out an odd last byte, and a file no longer than the header gives
    // no samples. The cast to int16_t restores the sign: FF FF reads as 65535, becomes -1 and ends
    // as -1/32768.
    for (size_t at = WavFile::kHeaderSize; at + 1 < wav.size(); at += 2)
        samples.push_back(static_cast<int16_t>(ReadLittleEndian(wav, at, 2)) / 32768.0f);
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// The root of the mean square, summed in double so that a long clip does not lose its small terms.
// The span must not be empty, because the sum is divided by its size.
double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / samples.size());
}

// The fundamental in Hz of a stretch of samples: the shortest lag whose autocorrelation comes near the
// best one (a period of twice the length correlates as well, and must not win), refined between samples.
double Fundamental(std::span<const float> samples) {
    // At 44100 Hz the lags run from 11 to 735 samples, so pitches from about 4000 down to 60 Hz
    // can be found. A short window raises the lower limit: 0.02 s is 882 samples, which caps the
    // lag at 441, or 100 Hz.
    const size_t minLag = kRate / 4000, maxLag = std::min<size_t>(kRate / 60, samples.size() / 2);
    // Each lag sums the same number of products, which keeps the sums comparable. With this n the
    // furthest read, at i = n - 1 and lag = maxLag + 1, is exactly the last sample.
    const size_t n = samples.size() - maxLag - 1;
    std::vector<double> correlation(maxLag + 2, 0);
    // One lag more is computed at either end than is searched, since the peak test below looks at
    // both neighbours.
    for (size_t lag = minLag - 1; lag <= maxLag + 1; ++lag)
        for (size_t i = 0; i < n; ++i)
            correlation[lag] += double(samples[i]) * samples[i + lag];
    const double best = *std::max_element(correlation.begin() + minLag, correlation.begin() + maxLag + 1);
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        const double here = correlation[lag], before = correlation[lag - 1], after = correlation[lag + 1];
        if (here >= 0.85 * best && here >= before && here >= after) {
            // The top of the parabola through the three points, as an offset from the whole lag:
            // 0.8, 1.0, 0.9 give 0.5 * -0.1 / -0.3, about 0.17 towards the higher neighbour. High
            // notes need it: 1318.5 Hz has a period of 33.45 samples, and a plain lag of 33 would
            // read as 1336 Hz, outside the 0.5% that the waveform test allows.
            const double shift = 0.5 * (before - after) / (before - 2 * here + after);
            return kRate / (lag + shift);
        }
    }
    // No lag was a peak near the best one. Zero fails the pitch checks that use this, as it is
    // neither near nor above a real note.
    return 0;
}

// Both arguments are in seconds, and the stretch must lie inside the samples because subspan does
// not check. The result points into the vector without copying, so a window on a temporary such as
// Samples(...) may be used only within the same full expression.
std::span<const float> Window(const std::vector<float>& samples, double from, double seconds) {
    return std::span<const float>(samples).subspan(static_cast<size_t>(from * kRate),
                                                   static_cast<size_t>(seconds * kRate));
}

// The clips as the build baked them for the game (the build bakes before it builds the tests, and
// AssetToolTest.BuildTreeHoldsTheCurrentBake sees that they are current).
class SoundBakeTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. Keys are paths relative to the bake folder
    // with forward slashes on any platform, such as "audio/game_hit.wav", the same form in which
    // SoundBaker names its files.
    static void SetUpTestSuite() {
        s_Baked = std::make_unique<std::map<std::string, std::vector<uint8_t>>>();
        for (const auto& entry : fs::recursive_directory_iterator(kBaked / "audio"))
            if (entry.is_regular_file())
                (*s_Baked)[fs::relative(entry.path(), kBaked).generic_string()] =
                    AssetFiles::ReadBytes(entry.path());
    }
    static void TearDownTestSuite() { s_Baked.reset(); }

    static const std::map<std::string, std::vector<uint8_t>>& Baked() { return *s_Baked; }
    // Takes the resource name as the game uses it, without the extension; at() throws if no such
    // clip was baked.
    static const std::vector<uint8_t>& Wav(const std::string& resource) {
        return s_Baked->at(resource + ".wav");
    }

    static inline const fs::path kBaked = fs::path(ZENTRAPIX_BINARY_DIR) / "assets-baked";

  private:
    // Held by pointer so that the bytes are freed when the suite ends, not at program exit. It is
    // null outside the suite, so the accessors may be used only from its tests.
    static inline std::unique_ptr<std::map<std::string, std::vector<uint8_t>>> s_Baked;
};

TEST_F(SoundBakeTest, EveryClipHasAValidHeaderWhoseSizesMatchItsData) {
    ASSERT_FALSE(Baked().empty());
    for (const auto& [path, wav] : Baked()) {
        SCOPED_TRACE(path);
        // Fatal, because the tags further down are read without a bounds check.
        ASSERT_GT(wav.size(), WavFile::kHeaderSize);
        EXPECT_EQ(Tag(wav, 0), "RIFF");
        // The RIFF size counts what follows its own tag and size field, hence the 8 bytes less.
        EXPECT_EQ(ReadLittleEndian(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(Tag(wav, 8), "WAVE");
        EXPECT_EQ(Tag(wav, 12), "fmt ");
        EXPECT_EQ(ReadLittleEndian(wav, 16, 4), 16u);
        EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);  // PCM
        EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 1u);  // mono
        EXPECT_EQ(ReadLittleEndian(wav, 24, 4), 44100u);
        // Bytes per second: 44100 frames of one channel at two bytes each, 88200. The next field
        // is the size of one frame, 2.
        EXPECT_EQ(ReadLittleEndian(wav, 28, 4), 44100u * 2);
        EXPECT_EQ(ReadLittleEndian(wav, 32, 2), 2u);
        EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);
        EXPECT_EQ(Tag(wav, 36), "data");
        // The data chunk is the last one and runs to the end of the file, which lets Samples read
        // from the header on without looking for chunks.
        EXPECT_EQ(ReadLittleEndian(wav, 40, 4), wav.size() - WavFile::kHeaderSize);
        EXPECT_EQ(wav.size() % 2, 0u);
    }
}

TEST_F(SoundBakeTest, TheBakeHoldsEveryClipTheGameLoadsAndTheEngineDecodesThem) {
    testing_support::TempDir data;
    // A real engine, headless, whose resource root is the bake folder; the names below therefore
    // resolve just as they do in the bake's map.
    engine::Engine engine(engine::EngineConfig{.dataDir = data.Str(),
                                               .resourceDir = kBaked.string(),
                                               .fixedStep = true,
                                               .writeLogFile = false,
                                               .headless = true});
    std::vector<std::string> clips = kInterfaceClips;
    clips.insert(clips.end(), kMergeClips.begin(), kMergeClips.end());
    clips.insert(clips.end(), kOtherGameClips.begin(), kOtherGameClips.end());
    for (const auto& resource : clips) {
        SCOPED_TRACE(resource);
        ASSERT_TRUE(Baked().contains(resource + ".wav"));
        const auto clip = engine.GetResources().Load<engine::AudioClip>(resource);
        ASSERT_TRUE(clip);
        // Two bytes per mono sample, so 88200 bytes after the header make one second. The decoder
        // must arrive at the same length to within a millisecond.
        const double seconds = double(Wav(resource).size() - WavFile::kHeaderSize) / (2 * kRate);
        EXPECT_NEAR(clip->Length(), seconds, 1e-3);
        if (resource == kMusic) {
            EXPECT_GE(seconds, 15);
            EXPECT_LE(seconds, 30);
        } else {
            EXPECT_LE(seconds, 3) << "an effect should be over quickly";
        }
    }
}

TEST_F(SoundBakeTest, EffectsPeakNearMinusThreeDecibelsAndStartAndEndSilent) {
    const float musicPeak = Peak(Samples(Wav(kMusic)));
    for (const auto& [path, wav] : Baked()) {
        SCOPED_TRACE(path);
        const auto samples = Samples(wav);
        const float peak = Peak(samples);
        EXPECT_LT(peak, 0.75f) << "no louder than about -2.5 dBFS, far from clipping";
        // The music is held to the upper limit alone. It repeats, so its ends have to meet each
        // other and not silence, which the loop test checks.
        if (path == kMusic + ".wav")
            continue;
        EXPECT_GT(peak, 0.5f) << "loud enough beside the others (-6 dBFS or more)";
        EXPECT_GT(peak, musicPeak) << "the music sits below the effects";
        // Any step from or to silence would click.
        EXPECT_EQ(samples.front(), 0.0f);
        // Exact comparison is sound here: a stored sample of 0 divided by 32768 is exactly 0.
        EXPECT_EQ(samples.back(), 0.0f);
    }
    EXPECT_LT(Rms(Samples(Wav(kMusic))), 0.1) << "the music stays in the background";
}

// Judges the seam by the music's own movement, the average change from one sample to the next, so
// the limit follows the material. The last window covers 21 to 22.8 s, so the tune must be at
// least that long.
TEST_F(SoundBakeTest, MusicLoopsWithoutASeamAndStartsQuietly) {
    const auto music = Samples(Wav(kMusic));
    double meanStep = 0;
    for (size_t i = 1; i < music.size(); ++i)
        meanStep += std::abs(music[i] - music[i - 1]);
    meanStep /= double(music.size() - 1);

    // Across the loop point the wave moves on no more than it does between any two samples.
    EXPECT_LE(std::abs(music.back() - music.front()), meanStep);
    // And a first play starts near silence, so it does not click either.
    EXPECT_LT(std::abs(music.front()), 0.01f);
    // The tune is a tune: the seconds around the loop point are as alive as the rest.
    EXPECT_GT(Rms(Window(music, 21, 1.8)), 0.2 * Rms(music));
}

TEST_F(SoundBakeTest, MergeClipsRiseInPitchWithTheComboIndex) {
    double previous = 0;
    for (const auto& resource : kMergeClips) {
        SCOPED_TRACE(resource);
        // After the attack's bubble, while the note rings.
        const double pitch = Fundamental(Window(Samples(Wav(resource)), 0.06, 0.12));
        // The factor 2^(0.8/12) is about 1.047, where a full semitone is 1.059; the difference
        // leaves room for error in the measured pitch. On the first round previous is 0, so any
        // pitch that was found passes.
        EXPECT_GT(pitch, previous * std::exp2(0.8 / 12)) << "at least a semitone above the last";
        previous = pitch;
    }
    const double first = Fundamental(Window(Samples(Wav(kMergeClips.front())), 0.06, 0.12));
    EXPECT_NEAR(first, SoundRecipe::NoteFrequency("C5"), 5);
    // After the loop previous holds the pitch of the last clip, expected near 1046.5 Hz when the
    // first is C5 at 523.25 Hz.
    EXPECT_NEAR(previous, 2 * first, 10) << "the chain climbs an octave";
}

TEST_F(SoundBakeTest, TwoBakesGiveTheSameBytes) {
    // The build's bake ran in another process; this one runs here.
    const auto again = SoundBaker::Bake(kAssets);
    // With an empty bake the loop below would check nothing and pass.
    ASSERT_FALSE(again.empty());
    for (const auto& file : again) {
        ASSERT_TRUE(Baked().contains(file.path)) << file.path;
        EXPECT_TRUE(Baked().at(file.path) == file.bytes) << file.path;
    }
}

// --- the synthesiser ---------------------------------------------------------------------------

SoundVoice Note(Waveform wave, double frequency, double gate = 0.3) {
    SoundVoice voice;
    voice.wave = wave;
    voice.frequency = frequency;
    voice.gate = gate;
    // Attack and decay are over after 0.06 s, the level then holds at 0.8 until the gate closes,
    // and the release adds 0.05 s. With the default gate a note thus lasts 0.35 s, and windows
    // between 0.06 and 0.3 s see a steady tone.
    voice.envelope = {.attack = 0.01, .decay = 0.05, .sustain = 0.8, .release = 0.05};
    return voice;
}

TEST(SoundSynthTest, EveryWaveformSoundsAtItsPitchAtTheRequestedPeak) {
    // Noise is left out, having no pitch to measure.
    for (const Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        for (const double hz : {110.0, 440.0, 1318.5}) {
            SCOPED_TRACE(testing::Message() << "waveform " << int(wave) << " at " << hz << " Hz");
            SoundScore score;
            score.voices = {Note(wave, hz)};
            score.peakDb = -6;
            const auto samples = SoundSynth::Render(score);
            EXPECT_NEAR(double(samples.size()), 0.35 * kRate, 1);
            EXPECT_NEAR(Fundamental(Window(samples, 0.1, 0.15)), hz, hz * 0.005);
            // Decibels to amplitude: 10^(-6/20) is about 0.501. The tight tolerance shows that the
            // whole score is scaled to the requested peak, whatever the waveform.
            EXPECT_NEAR(Peak(samples), std::pow(10, -6.0 / 20), 1e-6);
            EXPECT_EQ(samples.front(), 0.0f);
            EXPECT_EQ(samples.back(), 0.0f);
        }
    }
}

TEST(SoundSynthTest, GlidesBendThePitchAndVibratoWobblesAroundIt) {
    SoundScore score;
    SoundVoice voice = Note(Waveform::Sine, 440, 0.6);
    voice.glide = {.semitones = 12, .time = 0.2};
    score.voices = {voice};
    const auto glide = SoundSynth::Render(score);
    EXPECT_NEAR(Fundamental(Window(glide, 0.3, 0.1)), 880, 4);
    // The window is centred on 0.1 s, half of the glide time, where 6 of the 12 semitones make
    // about 622 Hz. It is kept short and its tolerance wide because the pitch is still moving
    // while it is measured.
    EXPECT_NEAR(Fundamental(Window(glide, 0.09, 0.02)), 440 * std::exp2(0.5), 25) << "half way up";

    voice = Note(Waveform::Sine, 440, 1.0);
    voice.vibrato = {.rate = 5, .depth = 1, .delay = 0};
    score.voices = {voice};
    const auto vibrato = SoundSynth::Render(score);
    // The 5 Hz wobble of a semitone either way crests at 0.25 s and bottoms out at 0.35 s.
    EXPECT_NEAR(Fundamental(Window(vibrato, 0.25 - 0.01, 0.02)), 440 * std::exp2(1 / 12.0), 12);
    // At crest and trough the pitch turns and barely changes, so 0.02 s is enough: about 466 Hz at
    // the one and 415 Hz at the other.
    EXPECT_NEAR(Fundamental(Window(vibrato, 0.35 - 0.01, 0.02)), 440 / std::exp2(1 / 12.0), 12);
}

TEST(SoundSynthTest, FiltersKeepTheirBandAndCutTheRest) {
    // One filter with a tone it should let through and one it should remove. The band pass comes
    // twice, to test a tone above its band and one below.
    struct Case {
        FilterType type;
        double cutoff;
        double kept, cut;  // Hz
    };
    for (const auto& c :
         {Case{FilterType::LowPass, 500, 100, 5000}, Case{FilterType::HighPass, 2000, 8000, 200},
          Case{FilterType::BandPass, 1000, 1000, 10000}, Case{FilterType::BandPass, 1000, 1000, 100}}) {
        SCOPED_TRACE(testing::Message()
                     << "filter " << int(c.type) << " kept " << c.kept << " cut " << c.cut);
        // Loudness relative to the unfiltered tone, once the filter has settled.
        const auto level = [&](double hz) {
            SoundScore score;
            score.peakDb = 0;
            SoundVoice plain = Note(Waveform::Sine, hz, 0.5);
            plain.gain = 0.5;
            SoundVoice filtered = plain;
            filtered.filter = {.type = c.type, .cutoff = c.cutoff};
            filtered.start = 0.6;
            score.voices = {plain, filtered};
            const auto samples = SoundSynth::Render(score);
            return Rms(Window(samples, 0.8, 0.2)) / Rms(Window(samples, 0.2, 0.2));
        };
        // In decibels, the kept tone may lose about 2 and the other must lose at least 14.
        EXPECT_GT(level(c.kept), 0.8);
        EXPECT_LT(level(c.cut), 0.2);
    }
}

TEST(SoundSynthTest, LoopsCarryWhatSoundsPastTheEndOverToTheStart) {
    SoundScore loop;
    loop.loop = true;
    loop.length = 1.0;
    SoundVoice late = Note(Waveform::Sine, 440, 0.2);
    late.start = 0.9;  // sounds until 1.15 s
    loop.voices = {late};
    const auto samples = SoundSynth::Render(loop);
    // The length stays exactly one second; the 0.15 s by which the note overruns are added at the
    // front instead of lengthening the clip.
    ASSERT_EQ(samples.size(), size_t(kRate));
    EXPECT_GT(Rms(Window(samples, 0.0, 0.1)), 0.1) << "the note's tail opens the loop";
    // Silence is expected from 0.2 to 0.8 s, between the end of the carried tail at 0.15 s and the
    // start of the note at 0.9 s.
    EXPECT_LT(Peak(Window(samples, 0.2, 0.6)), 1e-6);
    // The limit, about 0.063, is the largest step a full-scale 440 Hz sine makes between
    // neighbouring samples, so the seam may look like any other place in the wave.
    EXPECT_LE(std::abs(samples.back() - samples.front()), 2 * std::sin(std::numbers::pi * 440 / kRate));

    SoundScore tooShort;
    tooShort.loop = true;
    EXPECT_THROW(SoundSynth::Render(tooShort), std::invalid_argument);
    SoundScore silent;
    silent.voices = {Note(Waveform::Sine, 440)};
    // With no gain there is no peak to scale to the requested level, so the score is refused.
    // SoundBaker turns this case into an error that names the recipe.
    silent.voices[0].gain = 0;
    EXPECT_THROW(SoundSynth::Render(silent), std::invalid_argument);
}

TEST(SoundSynthTest, EchoesRepeatTheVoiceFainterEachTime) {
    SoundScore score;
    SoundVoice voice = Note(Waveform::Sine, 440, 0.1);
    voice.echo = {.delay = 0.2, .feedback = 0.5, .repeats = 2};
    score.voices = {voice};
    const auto samples = SoundSynth::Render(score);
    // The note lasts 0.15 s and its second repeat starts at 0.4 s, which makes 0.55 s in all.
    EXPECT_NEAR(double(samples.size()), 0.55 * kRate, 1);
    // The three windows start 0.02 s after each onset and so cover the same part of the envelope.
    // Since the note is shorter than the 0.2 s delay, the copies do not overlap and the ratios are
    // the plain powers of the feedback, 0.5 and 0.25.
    const double first = Rms(Window(samples, 0.02, 0.1));
    EXPECT_NEAR(Rms(Window(samples, 0.22, 0.1)) / first, 0.5, 0.01);
    EXPECT_NEAR(Rms(Window(samples, 0.42, 0.1)) / first, 0.25, 0.01);
}

TEST(SoundSynthTest, NoiseIsTheSameForTheSameSeedOnly) {
    const auto render = [](uint32_t seed) {
        SoundScore score;
        SoundVoice voice = Note(Waveform::Noise, 1000);
        voice.seed = seed;
        score.voices = {voice};
        return SoundSynth::Render(score);
    };
    // Compares all samples exactly, so a noise generator that kept its state from one render to
    // the next would fail here.
    EXPECT_EQ(render(7), render(7));
    EXPECT_NE(render(7), render(8));
}

// --- recipes -----------------------------------------------------------------------------------

std::vector<SoundClip> Parse(const std::string& json) {
    // The second argument is the name that error messages start with, as the invalid JSON case
    // below expects.
    return SoundRecipe::Parse(json, "test.json");
}

TEST(SoundRecipeTest, NoteNamesAreEqualTemperedAroundA440) {
    // Each value is 440 * 2^(n/12) for n semitones from A4: C4 is 9 below, F#3 is 15 below and Bb5
    // is 13 above. Lower-case letters and the octave -1 are accepted too.
    const std::vector<std::pair<std::string, double>> cases = {{"A4", 440.0},     {"C4", 261.6256},
                                                               {"F#3", 184.9972}, {"Bb5", 932.3275},
                                                               {"c5", 523.2511},  {"C-1", 8.1758}};
    for (const auto& [name, hz] : cases)
        EXPECT_NEAR(SoundRecipe::NoteFrequency(name), hz, 1e-3) << name;
    // A bad name gives 0, which no note has, and does not throw. "C#" lacks its octave, and "C44"
    // has a digit too many.
    for (const std::string bad : {"", "H4", "C", "C#", "C44", "Cx4", "4C"})
        EXPECT_EQ(SoundRecipe::NoteFrequency(bad), 0) << bad;
}

TEST(SoundRecipeTest, PartsPlayNotesOnLayeredInstrumentsInBeats) {
    const auto clips = Parse(R"({
        "resource": "audio/test", "tempo": 120,
        "instruments": {"organ": {"wave": "triangle", "gain": 0.5, "adsr": [0.01, 0.1, 0.5, 0.2],
                                  "layers": [{}, {"wave": "sine", "transpose": 12}]},
                        "plink": {"echo": {"delay": 0.1, "feedback": 0.5, "repeats": 2}}},
        "parts": [{"instrument": "organ", "gain": 0.5, "notes": [[1, 2, "A4 E5", 0.5]]},
                  {"instrument": "plink", "arp": {"step": 0.5, "gate": 0.8}, "transpose": -12,
                   "notes": [[0, 1.25, "A4 C5"]]}]})");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].resource, "audio/test");
    const auto& voices = clips[0].score.voices;
    // Two pitches on two layers give four voices. The arpeggio lasts 1.25 beats at half a beat per
    // step, which gives two whole steps and a shortened third. Voices come pitch by pitch with the
    // layers inside, so 0 and 1 are both A4.
    ASSERT_EQ(voices.size(), 4u + 3u);

    // A chord of two notes on two layers; the second layer inherits all but what it overrides.
    EXPECT_EQ(voices[0].wave, Waveform::Triangle);
    EXPECT_DOUBLE_EQ(voices[0].frequency, 440);
    EXPECT_EQ(voices[1].wave, Waveform::Sine);
    EXPECT_DOUBLE_EQ(voices[1].frequency, 880);
    EXPECT_DOUBLE_EQ(voices[1].envelope.release, 0.2);
    EXPECT_NEAR(voices[2].frequency, 659.255, 1e-3);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(voices[i].start, 0.5);  // beat 1 at 120 bpm
        EXPECT_DOUBLE_EQ(voices[i].gate, 1.0);
        EXPECT_DOUBLE_EQ(voices[i].gain, 0.5 * 0.5 * 0.5);  // layer, part, velocity
    }
    // An arpeggio takes the pitches in turn every step, the last step cut to the note's end.
    const std::vector<double> starts = {0, 0.25, 0.5}, gates = {0.2, 0.2, 0.125}, hz = {220, 261.6256, 220};
    // Half a beat is 0.25 s, and a gate of 0.8 of that sounds for 0.2 s. The third step starts at
    // 0.5 s, but the note ends at 0.625 s, leaving 0.125 s. With two pitches it returns to the
    // first, A4 lowered by an octave to 220 Hz.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(voices[4 + k].start, starts[k]);
        EXPECT_DOUBLE_EQ(voices[4 + k].gate, gates[k]);
        EXPECT_NEAR(voices[4 + k].frequency, hz[k], 1e-3);
        EXPECT_EQ(voices[4 + k].echo.repeats, 2);
    }
}

TEST(SoundRecipeTest, VariantsMakeOneClipEachTransposed) {
    const auto clips = Parse(R"({
        "variants": [{"resource": "audio/low"}, {"resource": "audio/high", "transpose": 7}],
        "instruments": {"bell": {}}, "parts": [{"instrument": "bell", "notes": [[0, 0.1, "C5"]]}]})");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1].resource, "audio/high");
    EXPECT_NEAR(clips[1].score.voices[0].frequency / clips[0].score.voices[0].frequency, std::exp2(7 / 12.0),
                1e-12);
}

TEST(SoundRecipeTest, MistakesAreNamedWithTheirField) {
    // A valid fragment shared by many cases, so that the one mistake in each is what gets
    // reported.
    const std::string parts =
        R"("instruments": {"i": {}}, "parts": [{"instrument": "i", "notes": [[0, 1, "C4"]]}])";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "test.json: is not valid JSON"},
        {R"({"resource": "audio/x", )" + parts + R"(, "tempo": 0})",
         "recipe.tempo: must be between 20 and 400"},
        {R"({"resource": "../escape", )" + parts + "}",
         "recipe.resource: \"../escape\" is not a resource path"},
        {R"({"resource": "audio/x.wav", )" + parts + "}", "is not a resource path"},
        {R"({)" + parts + "}", "recipe: needs either \"resource\" or \"variants\""},
        {R"({"resource": "audio/x", "loop": true, )" + parts + "}", "recipe: a loop needs a \"length\""},
        {R"({"resource": "audio/x", "length": 0.5, "instruments": {"i": {}},
             "parts": [{"instrument": "i", "notes": [[0, 1, "C4"], [1, 1, "C4"]]}]})",
         "parts[0].notes[1]: starts after the clip ends"},
        {R"({"resource": "audio/x", "instruments": {"i": {"wave": "sawtooth"}}, "parts": []})",
         "instruments.i.wave: \"sawtooth\" is not sine"},
        {R"({"resource": "audio/x", "instruments": {"i": {"layers": [{"gian": 1}]}}, "parts": []})",
         "instruments.i.layers[0]: unknown field \"gian\""},
        {R"({"resource": "audio/x", "instruments": {"i": {"filter": {"type": "lowpass", "cutoff": -5}}}, "parts": []})",
         "instruments.i.filter.cutoff: must be between 20"},
        {R"({"resource": "audio/x", "instruments": {"i": {}}, "parts": []})", "recipe: needs \"parts\""},
        {R"({"resource": "audio/x", "instruments": {}, "parts": [{"instrument": "drum", "notes": []}]})",
         "parts[0].instrument: no instrument is named \"drum\""},
        {R"({"resource": "audio/x", "instruments": {"i": {}}, "parts": [{"instrument": "i", "notes": [[0, 1, "H2"]]}]})",
         "parts[0].notes[0][2]: \"H2\" is not a note name"},
        {R"({"resource": "audio/x", "instruments": {"i": {}}, "parts": [{"instrument": "i", "notes": [[0, 1]]}]})",
         "parts[0].notes[0]: must be [at, length, pitches, velocity?]"},
        {R"({"resource": "audio/x", "instruments": {"i": {"transpose": 48}}, "parts": [{"instrument": "i", "notes": [[0, 1, "C8"]]}]})",
         "plays above the highest pitch"},
        {R"({"variants": [{"resource": "a/b"}, {"resource": "a/b"}], )" + parts + "}",
         "variants[1].resource: \"a/b\" is made twice"},
    };
    // The message must contain the expected text, not equal it, as it may carry more around it.
    // Indices count from zero, so notes[1] is the second note. An exception of another type
    // escapes the catch and fails the test.
    for (const auto& [json, message] : cases) {
        try {
            Parse(json);
            ADD_FAILURE() << "accepted: " << json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_EQ(e.ExitCode(), 2);
        }
    }
}

// The steps build on one folder, each adding or removing a recipe, so their order matters.
TEST(SoundBakerTest, BadRecipeFoldersAreReportedWithTheFileAtFault) {
    testing_support::TempDir assets;
    EXPECT_THROW(SoundBaker::Bake(assets.Path()), AssetError) << "no Sounds folder";

    fs::create_directories(assets.Path() / "Sounds" / "more");
    const auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next bake reads it.
        std::ofstream(assets.Path() / "Sounds" / name) << text;
    };
    const std::string recipe =
        R"({"resource": "audio/x", "instruments": {"i": {}}, "parts": [{"instrument": "i", "notes": [[0, 0.1, "C5"]]}]})";
    write("a.json", recipe);
    write("notes.txt", "not a recipe, not read");
    ASSERT_EQ(SoundBaker::Bake(assets.Path()).size(), 1u);
    EXPECT_EQ(SoundBaker::Bake(assets.Path())[0].path, "audio/x.wav");

    // The same resource from a subfolder: this shows both that subfolders are searched and that
    // the clash is found by resource, not by file name.
    write("more/b.json", recipe);
    try {
        SoundBaker::Bake(assets.Path());
        ADD_FAILURE() << "two recipes made one clip";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("b.json: makes audio/x, which"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("a.json makes too"), std::string::npos) << e.what();
    }

    // Without this the clash would still be there and could be reported in place of the silent
    // clip.
    fs::remove(assets.Path() / "Sounds" / "more" / "b.json");
    write(
        "silent.json",
        R"({"resource": "audio/quiet", "instruments": {"i": {"gain": 0}}, "parts": [{"instrument": "i", "notes": [[0, 0.1, "C5"]]}]})");
    try {
        SoundBaker::Bake(assets.Path());
        ADD_FAILURE() << "a silent clip was baked";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("silent.json: audio/quiet makes no sound"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace zentrapix
