#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/zentrapix-assets/SoundEnvelope.h"
#include "tools/zentrapix-assets/SoundFilter.h"
#include "tools/zentrapix-assets/SoundOscillator.h"

namespace zentrapix {

// A pitch bend over the start of a note, in semitones (linear in pitch, so exponential in Hz).
struct SoundGlide {
    double semitones = 0;
    double time = 0;  // seconds; 0 bends over the whole held note
};

struct SoundVibrato {
    double rate = 0;   // Hz
    double depth = 0;  // semitones either way
    double delay = 0;  // seconds before it fades in
};

// Sine phase modulation of the oscillator: bells, keys and plucks. The index falls away over `decay`
// seconds (a time constant; 0 keeps it), which is what makes struck sounds mellow as they ring.
struct SoundFm {
    double ratio = 0;  // modulator frequency / note frequency; 0 is off
    double index = 0;  // modulation depth in radians
    double decay = 0;
};

// Repeats of the whole voice, each `delay` seconds after the last and `feedback` times as loud.
struct SoundEcho {
    double delay = 0;
    double feedback = 0;
    int repeats = 0;
};

enum class FilterSweep { Ramp, Bell };

struct SoundFilterSpec {
    FilterType type = FilterType::None;
    double cutoff = 1000;                   // Hz
    double cutoffTo = 0;                    // Hz the cutoff sweeps to; 0 holds it
    FilterSweep sweep = FilterSweep::Ramp;  // Bell: out to cutoffTo and back within the sweep time
    double time = 0;                        // sweep seconds; 0 sweeps over the whole voice
    double q = 0.707;
    double lfoRate = 0;   // Hz of a wobble of the cutoff ("wah-wah")
    double lfoDepth = 0;  // octaves either way
};

// One oscillator playing one pitch: everything needed to render it, in seconds and Hz.
struct SoundVoice {
    Waveform wave = Waveform::Sine;
    double frequency = 440;
    double start = 0;
    double gate = 0.1;  // held seconds; the envelope's release follows
    double gain = 1;
    SoundEnvelope envelope;
    SoundGlide glide;
    SoundVibrato vibrato;
    SoundFm fm;
    SoundFilterSpec filter;
    SoundEcho echo;
    uint32_t seed = 1;  // noise generator
};

struct SoundScore {
    static constexpr int kSampleRate = 44100;

    std::vector<SoundVoice> voices;
    // Seconds. One-shots: 0 runs until the last voice has faded, more cuts them off. Loops: required.
    double length = 0;
    // The end runs on into the start: voices that sound past the end continue from sample 0, so the
    // clip repeats without a seam and needs no fades. Its first sample is moved to the zero crossing
    // nearest the downbeat, so that its first play does not start with a click either.
    bool loop = false;
    double peakDb = -3;  // loudest sample, dB below full scale
    double fadeIn = 0.002;
    double fadeOut = 0.01;
};

// Renders scores into samples. Deterministic: the same score always gives the same samples.
class SoundSynth {
  public:
    // Mixed mono samples at SoundScore::kSampleRate, scaled so the loudest is at `peakDb`. Throws
    // std::invalid_argument for a loop without a length or a score that makes no sound.
    static std::vector<float> Render(const SoundScore& score);
    // Rounds to 16-bit PCM, clamped at full scale.
    static std::vector<int16_t> ToPcm16(std::span<const float> samples);
    // The length a score renders to, in samples; a one-shot lasts until its last echo has faded.
    static size_t SampleCount(const SoundScore& score);

  private:
    // Renders one voice (without its echo) into `out`, which holds its whole length.
    static void RenderVoice(const SoundVoice& voice, std::span<float> out);
    // Mixes every voice of the score into `mix`, several at a time.
    static void MixVoices(const SoundScore& score, std::vector<float>& mix);
    // Turns a loop so that it starts where its signal crosses zero quietly, near its downbeat.
    static void StartAtZeroCrossing(std::vector<float>& loop);
    // Mixes a voice and its echoes into `mix`; `scratch` is reused between voices.
    static void AddVoice(const SoundVoice& voice, std::span<float> mix, bool wrap,
                         std::vector<float>& scratch);
};

}  // namespace zentrapix
