#include "tools/zentrapix-assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace zentrapix {

namespace {

constexpr double kRate = SoundScore::kSampleRate;
// Filter coefficients follow a sweep in steps this many samples apart: smooth to the ear, and it
// spares a tangent per sample.
constexpr size_t kFilterBlock = 16;
constexpr double kSecondsPerSample = 1 / kRate;
constexpr size_t kMixLanes = 8;
constexpr double kLoopStartSearch = 0.01;  // seconds either side of a loop's start

double SemitoneRatio(double semitones) {
    return std::exp2(semitones / 12);
}

double FilterCutoff(const SoundFilterSpec& filter, double t, double voiceLength) {
    double cutoff = filter.cutoff;
    if (filter.cutoffTo > 0) {
        const double span = filter.time > 0 ? filter.time : voiceLength;
        const double x = std::clamp(t / span, 0.0, 1.0);
        const double shape = filter.sweep == FilterSweep::Bell ? std::sin(std::numbers::pi * x) : x;
        cutoff *= std::pow(filter.cutoffTo / filter.cutoff, shape);
    }
    if (filter.lfoRate > 0)
        cutoff *= std::exp2(filter.lfoDepth * std::sin(2 * std::numbers::pi * filter.lfoRate * t));
    return cutoff;
}

double PitchOffset(const SoundVoice& voice, double t) {
    double semitones = 0;
    if (voice.glide.semitones != 0) {
        const double span = voice.glide.time > 0 ? voice.glide.time : voice.gate;
        semitones += voice.glide.semitones * std::clamp(t / span, 0.0, 1.0);
    }
    if (voice.vibrato.rate > 0 && t > voice.vibrato.delay) {
        // Fades in over a tenth of a second, as a singer's does.
        const double fadeIn = std::min((t - voice.vibrato.delay) / 0.1, 1.0);
        semitones += fadeIn * voice.vibrato.depth * std::sin(2 * std::numbers::pi * voice.vibrato.rate * t);
    }
    return semitones;
}

}  // namespace

size_t SoundSynth::SampleCount(const SoundScore& score) {
    double seconds = score.length;
    if (seconds <= 0)
        for (const auto& voice : score.voices)
            seconds = std::max(seconds, voice.start + voice.echo.repeats * voice.echo.delay +
                                            voice.envelope.Length(voice.gate));
    return static_cast<size_t>(std::ceil(seconds * kRate));
}

void SoundSynth::RenderVoice(const SoundVoice& voice, std::span<float> out) {
    const double length = voice.envelope.Length(voice.gate);
    SoundOscillator oscillator(voice.wave, voice.seed);
    SoundFilter filter(voice.filter.type);
    const bool bends = voice.glide.semitones != 0 || voice.vibrato.rate > 0;
    const double steadyIncrement = voice.frequency / kRate;
    // The FM index falls by the same factor every sample.
    double fmIndex = voice.fm.index;
    const double fmFall = voice.fm.decay > 0 ? std::exp(-1 / (voice.fm.decay * kRate)) : 1.0;
    double modulatorPhase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kSecondsPerSample;
        if (voice.filter.type != FilterType::None && i % kFilterBlock == 0)
            filter.Tune(FilterCutoff(voice.filter, t, length), voice.filter.q, SoundScore::kSampleRate);

        const double increment =
            bends ? steadyIncrement * SemitoneRatio(PitchOffset(voice, t)) : steadyIncrement;
        double phaseShift = 0;
        if (voice.fm.ratio > 0) {
            phaseShift = fmIndex / (2 * std::numbers::pi) * SoundOscillator::Sine(modulatorPhase);
            fmIndex *= fmFall;
            modulatorPhase += increment * voice.fm.ratio;
            modulatorPhase -= std::floor(modulatorPhase);
        }
        const float sample = filter.Process(oscillator.Next(increment, phaseShift));
        out[i] = static_cast<float>(sample * voice.gain * voice.envelope.Level(t, voice.gate));
    }
}

void SoundSynth::AddVoice(const SoundVoice& voice, std::span<float> mix, bool wrap,
                          std::vector<float>& scratch) {
    scratch.assign(static_cast<size_t>(std::ceil(voice.envelope.Length(voice.gate) * kRate)), 0.0f);
    RenderVoice(voice, scratch);
    double gain = 1;
    for (int repeat = 0; repeat <= voice.echo.repeats; ++repeat, gain *= voice.echo.feedback) {
        const auto first =
            static_cast<size_t>(std::llround((voice.start + repeat * voice.echo.delay) * kRate));
        const auto repeatGain = static_cast<float>(gain);
        // In runs that do not cross the end of the mix; a loop carries on from its start.
        size_t done = 0;
        size_t at = wrap ? first % mix.size() : first;
        while (done < scratch.size() && at < mix.size()) {
            const size_t run = std::min(scratch.size() - done, mix.size() - at);
            for (size_t i = 0; i < run; ++i)
                mix[at + i] += scratch[done + i] * repeatGain;
            done += run;
            if (!wrap)
                break;
            at = 0;
        }
    }
}

void SoundSynth::StartAtZeroCrossing(std::vector<float>& loop) {
    // Within a few milliseconds of the downbeat, where the ear cannot tell the tune was shifted.
    const size_t window = std::min(static_cast<size_t>(kLoopStartSearch * kRate), loop.size() / 2);
    const auto at = [&](ptrdiff_t i) {
        const auto n = static_cast<ptrdiff_t>(loop.size());
        return loop[static_cast<size_t>(((i % n) + n) % n)];
    };
    ptrdiff_t best = 0;
    float bestLevel = std::abs(at(0));
    for (ptrdiff_t offset = 1; offset <= static_cast<ptrdiff_t>(window); ++offset) {
        for (ptrdiff_t i : {offset, -offset}) {
            // A sign change between i - 1 and i, at the quietest pair of samples found.
            const float before = at(i - 1), here = at(i);
            const float level = std::max(std::abs(before), std::abs(here));
            if ((before <= 0) != (here <= 0) && level < bestLevel) {
                best = i;
                bestLevel = level;
            }
        }
    }
    const auto n = static_cast<ptrdiff_t>(loop.size());
    std::rotate(loop.begin(), loop.begin() + ((best % n) + n) % n, loop.end());
}

void SoundSynth::MixVoices(const SoundScore& score, std::vector<float>& mix) {
    // Lane k renders voices k, k + lanes, ... on its own thread into its own buffer; the lanes are then
    // summed in order. The lane count is fixed, not taken from the machine, so the additions round
    // alike everywhere and the bytes stay the same.
    const size_t laneCount = std::min(kMixLanes, score.voices.size());
    std::vector<std::vector<float>> lanes(laneCount, std::vector<float>(mix.size(), 0.0f));
    std::vector<std::exception_ptr> failures(laneCount);
    {
        std::vector<std::jthread> workers;
        for (size_t lane = 0; lane < laneCount; ++lane)
            workers.emplace_back([&, lane] {
                try {
                    std::vector<float> scratch;
                    for (size_t v = lane; v < score.voices.size(); v += laneCount)
                        AddVoice(score.voices[v], lanes[lane], score.loop, scratch);
                } catch (...) {
                    failures[lane] = std::current_exception();
                }
            });
    }
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    for (const auto& lane : lanes)
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += lane[i];
}

std::vector<float> SoundSynth::Render(const SoundScore& score) {
    if (score.loop && score.length <= 0)
        throw std::invalid_argument("a loop needs a length");
    std::vector<float> mix(SampleCount(score), 0.0f);
    if (mix.empty())
        throw std::invalid_argument("makes no sound: it has no length");
    MixVoices(score, mix);

    if (!score.loop) {
        // Raised-cosine edges: the clip starts and stops at zero even if a voice was cut off.
        const auto fade = [&](double seconds, auto&& sampleAt) {
            const auto n = std::min(static_cast<size_t>(seconds * kRate), mix.size());
            for (size_t i = 0; i < n; ++i)
                sampleAt(i) *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / n));
        };
        fade(score.fadeIn, [&](size_t i) -> float& { return mix[i]; });
        fade(score.fadeOut, [&](size_t i) -> float& { return mix[mix.size() - 1 - i]; });
    } else {
        StartAtZeroCrossing(mix);
    }

    float peak = 0;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample));
    if (peak < 1e-6f)
        throw std::invalid_argument("makes no sound");
    const auto gain = static_cast<float>(std::pow(10.0, score.peakDb / 20) / peak);
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

std::vector<int16_t> SoundSynth::ToPcm16(std::span<const float> samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float sample : samples)
        pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

}  // namespace zentrapix
