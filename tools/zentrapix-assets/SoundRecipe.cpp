/*
 * Turns the JSON text of one recipe into scores ready for the synthesiser. Parse hands the
 * document to a RecipeReader, which settles the clip names, tempo and clip settings, then the
 * instruments, and last expands the parts once per variant into flat lists of voices. Recipe times
 * given in beats become seconds on the way, so the beat has to be known before lengths and notes
 * are read. Fields are checked as they are read, and the first bad one ends the reading with an
 * AssetError, so no partial result comes back.
 */
#include "tools/zentrapix-assets/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace {

using Json = nlohmann::json;

// Bounds that keep a mistyped number from asking for hours of audio.
constexpr double kMaxClipSeconds = 120;
// Counted per clip, since each variant starts from an empty voice list.
constexpr size_t kMaxVoices = 50000;
// Stays below half the sample rate, the highest frequency samples can carry, and equals the upper
// limit SoundFilter::Tune clamps a cutoff to.
constexpr double kMaxPitchHz = 0.45 * SoundScore::kSampleRate;

// One sounding component of an instrument. A struct member whose key is absent from the recipe
// keeps the defaults of its own type.
struct Layer {
    Waveform wave = Waveform::Sine;
    double gain = 1;
    double transpose = 0;  // semitones
    double detune = 0;     // cents
    SoundEnvelope envelope;
    SoundGlide glide;
    SoundVibrato vibrato;
    SoundFm fm;
    SoundFilterSpec filter;
};

// A note plays all the layers at once. The echo belongs to the instrument, not to a layer, and
// AddPart copies it into each voice.
struct Instrument {
    std::vector<Layer> layers;
    SoundEcho echo;
};

using Instruments = std::map<std::string, Instrument>;

// What every part of one clip shares.
struct Timing {
    // Converts recipe beats to seconds by multiplication: at tempo 120 it is 0.5, so a note at
    // beat 3 starts at 1.5 s.
    double beat = 1;       // seconds
    double transpose = 0;  // the variant's, in semitones
    uint32_t seed = 1;
};

// The name failures give the recipe's top level.
constexpr const char* kTop = "recipe";

// Reads one recipe file; every failure names the file and the field.
class RecipeReader {
  public:
    explicit RecipeReader(std::string source) : m_Source(std::move(source)) {}

    std::vector<SoundClip> Read(const Json& recipe) const;

  private:
    // Being noreturn lets the checks below use it as a plain statement and carry on with the value
    // they have just proved.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetError(m_Source, where + ": " + what);
    }

    void CheckObject(const Json& value, const std::string& where,
                     std::initializer_list<std::string_view> allowed) const;
    double Number(const Json& object, const char* key, double fallback, const std::string& where, double min,
                  double max) const;
    double Number(const Json& value, const std::string& where, double min, double max) const;
    bool Bool(const Json& object, const char* key, bool fallback, const std::string& where) const;
    std::string Text(const Json& object, const char* key, const std::string& where) const;

    Layer ReadLayer(const Json& fields, const std::string& where) const;
    SoundFilterSpec ReadFilter(const Json& filter, const std::string& where) const;
    Instrument ReadInstrument(const Json& instrument, const std::string& where) const;
    std::vector<double> ReadPitches(const Json& pitches, const std::string& where) const;
    std::string ReadResource(const Json& object, const std::string& where) const;
    // The clips a recipe makes: its resource, or one per variant, each with its transposition.
    std::vector<std::pair<std::string, double>> ReadVariants(const Json& recipe) const;
    SoundScore ReadClipSettings(const Json& recipe, double beat) const;
    // Turns a part's notes into voices, one per pitch and layer.
    void AddPart(const Json& part, const std::string& where, const Instruments& instruments,
                 const Timing& timing, SoundScore& score) const;

    std::string m_Source;
};

// Rejecting unknown keys matters because optional fields have fallbacks: a misspelt "detnue" would
// otherwise be dropped silently and the clip would just sound wrong.
void RecipeReader::CheckObject(const Json& value, const std::string& where,
                               std::initializer_list<std::string_view> allowed) const {
    if (!value.is_object())
        Fail(where, "must be an object");
    for (const auto& [key, unused] : value.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(where, "unknown field \"" + key + "\"");
}

double RecipeReader::Number(const Json& value, const std::string& where, double min, double max) const {
    if (!value.is_number())
        Fail(where, "must be a number");
    const double number = value.get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(number) || number < min || number > max) {
        std::ostringstream range;
        range << "must be between " << min << " and " << max;
        Fail(where, range.str());
    }
    return number;
}

// The fallback is returned without a range check, so a caller may pass one outside min..max to
// mark an absent field, as ReadFilter does for "to".
double RecipeReader::Number(const Json& object, const char* key, double fallback, const std::string& where,
                            double min, double max) const {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Number(*found, where + "." + key, min, max);
}

bool RecipeReader::Bool(const Json& object, const char* key, bool fallback, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (!found->is_boolean())
        Fail(where + "." + key, "must be true or false");
    return found->get<bool>();
}

// For required fields: a missing key fails. Callers with an optional text field test contains
// first.
std::string RecipeReader::Text(const Json& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end())
        Fail(where, std::string("needs \"") + key + "\"");
    if (!found->is_string())
        Fail(where + "." + key, "must be a string");
    return found->get<std::string>();
}

std::string RecipeReader::ReadResource(const Json& object, const std::string& where) const {
    const std::string resource = Text(object, "resource", where);
    // Folders and names of letters, digits, '_' and '-': the path stays inside the baked folder.
    bool valid = !resource.empty() && resource.front() != '/' && resource.back() != '/';
    std::string segment;
    // The added slash closes the last segment, so it meets the same empty test as the others.
    // "audio//btn" fails on its middle segment, and "../btn" fails because '.' is not an accepted
    // character.
    for (char c : resource + "/") {
        if (c == '/') {
            valid = valid && !segment.empty();
            segment.clear();
        } else {
            valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
            segment += c;
        }
    }
    // The extension is left out because SoundBaker appends it to the resource.
    if (!valid)
        Fail(where + ".resource",
             "\"" + resource + "\" is not a resource path like \"audio/common_audio_btn\" (no extension)");
    return resource;
}

SoundFilterSpec RecipeReader::ReadFilter(const Json& json, const std::string& where) const {
    CheckObject(json, where, {"type", "cutoff", "to", "sweep", "time", "q", "lfo"});
    static const std::map<std::string, FilterType, std::less<>> kTypes = {{"lowpass", FilterType::LowPass},
                                                                          {"highpass", FilterType::HighPass},
                                                                          {"bandpass", FilterType::BandPass}};
    SoundFilterSpec filter;
    const std::string type = Text(json, "type", where);
    const auto found = kTypes.find(type);
    if (found == kTypes.end())
        Fail(where + ".type", "\"" + type + "\" is not lowpass, highpass or bandpass");
    filter.type = found->second;
    filter.cutoff = Number(json, "cutoff", filter.cutoff, where, 20, kMaxPitchHz);
    // A given "to" is at least 20, so a cutoffTo of 0 can only mean that the recipe names no
    // target.
    filter.cutoffTo = Number(json, "to", 0, where, 20, kMaxPitchHz);
    if (json.contains("sweep")) {
        const std::string sweep = Text(json, "sweep", where);
        if (sweep != "ramp" && sweep != "bell")
            Fail(where + ".sweep", "\"" + sweep + "\" is not ramp or bell");
        filter.sweep = sweep == "bell" ? FilterSweep::Bell : FilterSweep::Ramp;
    }
    filter.time = Number(json, "time", 0, where, 0, kMaxClipSeconds);
    filter.q = Number(json, "q", filter.q, where, 0.1, 20);
    // Both numbers are required once the key is present; there is no fallback for half a pair.
    if (json.contains("lfo")) {
        const Json& lfo = json["lfo"];
        if (!lfo.is_array() || lfo.size() != 2)
            Fail(where + ".lfo", "must be [rate in Hz, depth in octaves]");
        filter.lfoRate = Number(lfo[0], where + ".lfo[0]", 0, 50);
        filter.lfoDepth = Number(lfo[1], where + ".lfo[1]", 0, 4);
    }
    return filter;
}

// The fields may be an instrument's own merged with a layer's overrides, so a failure can name a
// layer although the bad value was written once on the instrument.
Layer RecipeReader::ReadLayer(const Json& json, const std::string& where) const {
    CheckObject(json, where,
                {"wave", "gain", "transpose", "detune", "adsr", "glide", "vibrato", "fm", "filter"});
    static const std::map<std::string, Waveform, std::less<>> kWaves = {{"sine", Waveform::Sine},
                                                                        {"triangle", Waveform::Triangle},
                                                                        {"square", Waveform::Square},
                                                                        {"saw", Waveform::Saw},
                                                                        {"noise", Waveform::Noise}};
    Layer layer;
    if (json.contains("wave")) {
        const std::string wave = Text(json, "wave", where);
        const auto found = kWaves.find(wave);
        if (found == kWaves.end())
            Fail(where + ".wave", "\"" + wave + "\" is not sine, triangle, square, saw or noise");
        layer.wave = found->second;
    }
    layer.gain = Number(json, "gain", 1, where, 0, 10);
    layer.transpose = Number(json, "transpose", 0, where, -48, 48);
    layer.detune = Number(json, "detune", 0, where, -100, 100);
    if (json.contains("adsr")) {
        const Json& adsr = json["adsr"];
        const std::string at = where + ".adsr";
        if (!adsr.is_array() || adsr.size() != 4)
            Fail(at, "must be [attack, decay, sustain, release] in seconds and level");
        // Zero is accepted for the three times because SoundEnvelope compares the elapsed time
        // with a stage before dividing by it. With attack 0, even t = 0 goes straight on to the
        // decay.
        layer.envelope = {.attack = Number(adsr[0], at + "[0]", 0, 10),
                          .decay = Number(adsr[1], at + "[1]", 0, 10),
                          .sustain = Number(adsr[2], at + "[2]", 0, 1),
                          .release = Number(adsr[3], at + "[3]", 0, 10)};
    }
    if (json.contains("glide")) {
        const Json& glide = json["glide"];
        CheckObject(glide, where + ".glide", {"semitones", "time"});
        layer.glide = {.semitones = Number(glide, "semitones", 0, where + ".glide", -48, 48),
                       .time = Number(glide, "time", 0, where + ".glide", 0, 10)};
    }
    // Writing the key is enough to ask for the effect: an empty object gives rate 5 and depth 0.2,
    // while leaving the key out keeps the SoundVibrato defaults. "fm" works the same way, with
    // ratio 1 and index 1.
    if (json.contains("vibrato")) {
        const Json& vibrato = json["vibrato"];
        CheckObject(vibrato, where + ".vibrato", {"rate", "depth", "delay"});
        layer.vibrato = {.rate = Number(vibrato, "rate", 5, where + ".vibrato", 0, 30),
                         .depth = Number(vibrato, "depth", 0.2, where + ".vibrato", 0, 12),
                         .delay = Number(vibrato, "delay", 0, where + ".vibrato", 0, 10)};
    }
    if (json.contains("fm")) {
        const Json& fm = json["fm"];
        CheckObject(fm, where + ".fm", {"ratio", "index", "decay"});
        layer.fm = {.ratio = Number(fm, "ratio", 1, where + ".fm", 0.01, 32),
                    .index = Number(fm, "index", 1, where + ".fm", 0, 50),
                    .decay = Number(fm, "decay", 0, where + ".fm", 0, 10)};
    }
    if (json.contains("filter"))
        layer.filter = ReadFilter(json["filter"], where + ".filter");
    return layer;
}

Instrument RecipeReader::ReadInstrument(const Json& json, const std::string& where) const {
    // Has to come before the erase calls below, which the JSON library refuses on a value such as
    // a number or a string.
    if (!json.is_object())
        Fail(where, "must be an object");
    Instrument instrument;
    // What remains after the two erasures is the set of fields the layers inherit. ReadLayer
    // accepts neither "layers" nor "echo", so leaving them in would make it reject the instrument.
    Json shared = json;
    shared.erase("layers");
    shared.erase("echo");
    if (json.contains("layers")) {
        const Json& layers = json["layers"];
        if (!layers.is_array() || layers.empty())
            Fail(where + ".layers", "must be a list of one or more layers");
        for (size_t i = 0; i < layers.size(); ++i) {
            const std::string at = where + ".layers[" + std::to_string(i) + "]";
            if (!layers[i].is_object())
                Fail(at, "must be an object");
            // A layer is the instrument's own fields with its overrides on top.
            Json fields = shared;
            // Replaces whole top-level values and does not merge nested objects. If the
            // instrument's filter sets q to 2 and a layer gives its own filter without q, that
            // layer gets the default q, not 2.
            fields.update(layers[i]);
            instrument.layers.push_back(ReadLayer(fields, at));
        }
    } else {
        // Without a list, the instrument's own fields describe its single layer, so an instrument
        // has at least one layer either way.
        instrument.layers.push_back(ReadLayer(shared, where));
    }
    if (json.contains("echo")) {
        const Json& echo = json["echo"];
        const std::string at = where + ".echo";
        CheckObject(echo, at, {"delay", "feedback", "repeats"});
        // The cast drops a fraction, so 2.9 repeats become 2.
        instrument.echo = {.delay = Number(echo, "delay", 0.25, at, 0.001, 10),
                           .feedback = Number(echo, "feedback", 0.4, at, 0, 0.95),
                           .repeats = static_cast<int>(Number(echo, "repeats", 3, at, 0, 16))};
    }
    return instrument;
}

// Returns at least one frequency or fails; AddPart relies on that when it takes a strike number
// modulo the pitch count. Names are separated by white space and keep their order, which is the
// order an arpeggio plays them in.
std::vector<double> RecipeReader::ReadPitches(const Json& pitches, const std::string& where) const {
    if (pitches.is_number())
        return {Number(pitches, where, 1, kMaxPitchHz)};
    if (!pitches.is_string())
        Fail(where, "must be note names (\"C4 E4\") or a frequency in Hz");
    std::vector<double> frequencies;
    std::istringstream names(pitches.get<std::string>());
    for (std::string name; names >> name;) {
        const double frequency = SoundRecipe::NoteFrequency(name);
        // NoteFrequency gives 0 for text it cannot read, and a real note is above 0 even in the
        // lowest octave.
        if (frequency <= 0)
            Fail(where, "\"" + name + "\" is not a note name like C4, F#3 or Bb5");
        frequencies.push_back(frequency);
    }
    // Reached by a string that is empty or holds only white space.
    if (frequencies.empty())
        Fail(where, "names no note");
    return frequencies;
}

std::vector<std::pair<std::string, double>> RecipeReader::ReadVariants(const Json& recipe) const {
    // Equal answers mean that both keys are present or neither is, and both cases are refused.
    if (recipe.contains("variants") == recipe.contains("resource"))
        Fail(kTop, "needs either \"resource\" or \"variants\"");
    if (recipe.contains("resource"))
        return {{ReadResource(recipe, kTop), 0}};
    const Json& list = recipe["variants"];
    if (!list.is_array() || list.empty())
        Fail("variants", "must be a list of one or more {\"resource\", \"transpose\"}");
    std::vector<std::pair<std::string, double>> variants;
    // Catches repeats within one recipe; SoundBaker catches those between recipes.
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "variants[" + std::to_string(i) + "]";
        CheckObject(list[i], at, {"resource", "transpose"});
        auto resource = ReadResource(list[i], at);
        if (!seen.insert(resource).second)
            Fail(at + ".resource", "\"" + resource + "\" is made twice");
        variants.emplace_back(std::move(resource), Number(list[i], "transpose", 0, at, -48, 48));
    }
    return variants;
}

SoundScore RecipeReader::ReadClipSettings(const Json& recipe, double beat) const {
    SoundScore score;
    score.loop = Bool(recipe, "loop", false, kTop);
    // Read in beats and stored in seconds. Dividing the bound by the beat keeps the limit at 120 s
    // for any tempo: at tempo 120 up to 240 beats are allowed. A length of 0 stands for none
    // given.
    score.length = Number(recipe, "length", 0, kTop, 0, kMaxClipSeconds / beat) * beat;
    if (score.loop && score.length <= 0)
        Fail(kTop, "a loop needs a \"length\" in beats");
    // In decibels, where 0 is the top of the range, so a recipe can ask for a quieter peak but not
    // a louder one.
    score.peakDb = Number(recipe, "peak", -3, kTop, -40, 0);
    if (recipe.contains("fade")) {
        const Json& fade = recipe["fade"];
        CheckObject(fade, "fade", {"in", "out"});
        score.fadeIn = Number(fade, "in", score.fadeIn, "fade", 0, 10);
        score.fadeOut = Number(fade, "out", score.fadeOut, "fade", 0, 10);
    }
    return score;
}

// Appends to the score, so parts add up in the order they are read. Calling it again with another
// timing.transpose gives the same notes at a different pitch.
void RecipeReader::AddPart(const Json& part, const std::string& where, const Instruments& instruments,
                           const Timing& timing, SoundScore& score) const {
    CheckObject(part, where, {"instrument", "gain", "transpose", "arp", "notes"});
    const std::string name = Text(part, "instrument", where);
    const auto found = instruments.find(name);
    if (found == instruments.end())
        Fail(where + ".instrument", "no instrument is named \"" + name + "\"");
    const Instrument& instrument = found->second;
    const double partGain = Number(part, "gain", 1, where, 0, 10);
    // The variant's and the part's shifts add up in semitones, and the layer's own joins them when
    // the voice is built.
    const double transpose = timing.transpose + Number(part, "transpose", 0, where, -48, 48);
    // A step of 0 means no arpeggio. A given step is at least 0.01 beats, so the strike loop below
    // moves forward and ends.
    double arpStep = 0, arpGate = 0.9;
    if (part.contains("arp")) {
        CheckObject(part["arp"], where + ".arp", {"step", "gate"});
        arpStep = Number(part["arp"], "step", 0.5, where + ".arp", 0.01, 64) * timing.beat;
        // A share of the step, not a time: 0.9 of a 0.25 s step holds each strike for 0.225 s.
        arpGate = Number(part["arp"], "gate", arpGate, where + ".arp", 0.01, 1);
    }
    const auto notes = part.find("notes");
    if (notes == part.end() || !notes->is_array())
        Fail(where, "needs \"notes\", a list of [at, length, pitches, velocity?]");

    const double maxBeats = kMaxClipSeconds / timing.beat;
    for (size_t n = 0; n < notes->size(); ++n) {
        const std::string at = where + ".notes[" + std::to_string(n) + "]";
        const Json& note = (*notes)[n];
        if (!note.is_array() || note.size() < 3 || note.size() > 4)
            Fail(at, "must be [at, length, pitches, velocity?]");
        const double start = Number(note[0], at + "[0]", 0, maxBeats) * timing.beat;
        // The lower bound keeps the length above zero, so an arpeggio makes at least one strike
        // for each note.
        const double length = Number(note[1], at + "[1]", 0.0001, maxBeats) * timing.beat;
        const auto pitches = ReadPitches(note[2], at + "[2]");
        const double velocity = note.size() == 4 ? Number(note[3], at + "[3]", 0, 1) : 1;
        // Skipped when the clip has no set length. A note starting exactly at the end is refused
        // as well.
        if (score.length > 0 && start >= score.length)
            Fail(at, "starts after the clip ends");

        // Struck together, or one after another every arpeggio step.
        struct Strike {
            double start, gate, hz;
        };
        std::vector<Strike> strikes;
        if (arpStep > 0) {
            // A note of 1 s with a step of 0.25 s strikes at 0, 0.25, 0.5 and 0.75 s, and the
            // pitches C E G come out as C E G C. The 1e-9 keeps a rounding error from adding a
            // strike at the very end, and the min cuts the last strike off where the note ends.
            for (size_t k = 0; k * arpStep < length - 1e-9; ++k)
                strikes.push_back({start + k * arpStep, std::min(arpStep * arpGate, length - k * arpStep),
                                   pitches[k % pitches.size()]});
        } else {
            for (double hz : pitches)
                strikes.push_back({start, length, hz});
        }
        for (const Strike& strike : strikes) {
            for (const Layer& layer : instrument.layers) {
                // Twelve semitones or 1200 cents double the frequency, so 440 Hz with a total
                // transpose of 12 plays at 880 Hz. The seed adds the voice's index, so voices in a
                // clip get different noise: with seed 1 the third voice gets 1000005. Inserting a
                // note therefore changes the seeds of the voices after it. The unsigned arithmetic
                // may wrap, which is harmless for a seed.
                const SoundVoice voice{
                    .wave = layer.wave,
                    .frequency =
                        strike.hz * std::exp2((transpose + layer.transpose) / 12 + layer.detune / 1200),
                    .start = strike.start,
                    .gate = strike.gate,
                    .gain = layer.gain * partGain * velocity,
                    .envelope = layer.envelope,
                    .glide = layer.glide,
                    .vibrato = layer.vibrato,
                    .fm = layer.fm,
                    .filter = layer.filter,
                    .echo = instrument.echo,
                    .seed = timing.seed * 1000003u + static_cast<uint32_t>(score.voices.size())};
                // Noise is exempt because the oscillator ignores the frequency for that waveform.
                // The test is made here because transposition and detune can lift a pitch that was
                // in range when it was read.
                if (voice.wave != Waveform::Noise && voice.frequency > kMaxPitchHz)
                    Fail(at, "plays above the highest pitch a clip can hold");
                // Tested before the push, so exactly kMaxVoices voices are still accepted.
                if (score.voices.size() == kMaxVoices)
                    Fail(at, "the recipe plays more than " + std::to_string(kMaxVoices) + " voices");
                score.voices.push_back(voice);
            }
        }
    }
}

std::vector<SoundClip> RecipeReader::Read(const Json& recipe) const {
    CheckObject(
        recipe, kTop,
        {"resource", "variants", "tempo", "length", "loop", "peak", "seed", "fade", "instruments", "parts"});
    const auto variants = ReadVariants(recipe);
    // The lower tempo bound keeps the division away from zero; the beat lies between 0.15 s at 400
    // and 3 s at 20.
    const double beat = 60 / Number(recipe, "tempo", 60, kTop, 20, 400);
    const SoundScore settings = ReadClipSettings(recipe, beat);
    // A double holds any 32-bit integer exactly and the range ends at the largest one, so the cast
    // fits. A fraction is dropped.
    const auto seed = static_cast<uint32_t>(Number(recipe, "seed", 1, kTop, 0, 4294967295.0));

    // May stay empty, since the key is optional here; the first part then fails because its
    // instrument is not found.
    Instruments instruments;
    if (recipe.contains("instruments")) {
        const Json& list = recipe["instruments"];
        if (!list.is_object())
            Fail("instruments", "must be an object of named instruments");
        for (const auto& [name, json] : list.items())
            instruments.emplace(name, ReadInstrument(json, "instruments." + name));
    }
    const auto parts = recipe.find("parts");
    if (parts == recipe.end() || !parts->is_array() || parts->empty())
        Fail(kTop, "needs \"parts\", a list of one or more parts");

    std::vector<SoundClip> clips;
    for (const auto& [resource, transpose] : variants) {
        // Each clip takes its own copy of the settings, so variants share length, peak and fades
        // while their voices stay separate.
        SoundClip clip{resource, settings};
        for (size_t p = 0; p < parts->size(); ++p)
            AddPart((*parts)[p], "parts[" + std::to_string(p) + "]", instruments,
                    {.beat = beat, .transpose = transpose, .seed = seed}, clip.score);
        // AddPart bounds a note's start and its length separately, so one that starts at 100 s and
        // lasts 100 s passes there. The duration of the whole clip can be judged only once all its
        // parts are in.
        const double seconds =
            static_cast<double>(SoundSynth::SampleCount(clip.score)) / SoundScore::kSampleRate;
        if (seconds > kMaxClipSeconds)
            Fail(kTop, "the clip \"" + resource + "\" would last longer than " +
                           std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds");
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

// Returns 0 for anything that is not a note name and leaves the error message to the caller.
double SoundRecipe::NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2)
        return 0;
    // The letter may be in either case, but a flat is a small 'b' after it: "b4" is B4 and "bb4"
    // is B flat 4.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
        return 0;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        // May step outside 0..11, which the sum below absorbs: Cb4 gives -1 and lands on the same
        // number as B3.
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // One octave digit, 0..9, optionally negative for the lowest octave.
    const bool negative = i < name.size() && name[i] == '-';
    if (negative)
        ++i;
    // Exactly one character must be left and it must be a digit, so "C#" and "C10" are refused.
    // The length is compared first, which keeps name[i] within the text.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        return 0;
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    // Octaves start at C, and A4 gives 12 * 5 + 9 = 69, the reference that the next line maps to
    // 440 Hz. C4 gives 60, about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<SoundClip> SoundRecipe::Parse(std::string_view text, const std::string& sourceName) {
    Json recipe;
    try {
        recipe = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // Broken JSON is reported as the same exception type as a bad field, with the parser's own
        // message attached.
        throw AssetError(sourceName, std::string("is not valid JSON: ") + e.what());
    }
    return RecipeReader(sourceName).Read(recipe);
}

}  // namespace zentrapix
