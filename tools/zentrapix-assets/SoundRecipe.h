#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/zentrapix-assets/SoundSynth.h"

namespace zentrapix {

// One clip a recipe makes: where the game loads it from and what to render.
struct SoundClip {
    std::string resource;  // resource path without extension, "audio/common_audio_btn"
    SoundScore score;
};

// Reads a sound recipe: a JSON file under assets/Sounds that names instruments (layers of oscillators
// with envelope, pitch glide, vibrato, FM and filter, plus an optional echo) and parts that play notes
// on them. Note times are in beats of the recipe's tempo (60 by default, so a beat is a second);
// everything inside an instrument is in seconds and Hz. A recipe with "variants" makes one clip per
// variant, each transposed by its own number of semitones.
//
//   {"resource": "audio/x", "tempo": 60, "length": 0, "loop": false, "peak": -3, "seed": 1,
//    "fade": {"in": 0.002, "out": 0.01},
//    "instruments": {"bell": {"wave": "sine", "gain": 1, "transpose": 0, "detune": 0,
//                             "adsr": [0.005, 0.3, 0, 0.2], "glide": {"semitones": 2, "time": 0.03},
//                             "vibrato": {"rate": 5, "depth": 0.2, "delay": 0.1},
//                             "fm": {"ratio": 3.5, "index": 2, "decay": 0.2},
//                             "filter": {"type": "lowpass", "cutoff": 3000, "to": 800, "sweep": "ramp",
//                                        "time": 0, "q": 0.707, "lfo": [4, 0.5]},
//                             "layers": [{...}, ...], "echo": {"delay": 0.25, "feedback": 0.4, "repeats":
//                             3}}},
//    "parts": [{"instrument": "bell", "gain": 1, "transpose": 0, "arp": {"step": 0.5, "gate": 0.9},
//               "notes": [[0, 1, "C5 E5 G5", 0.8], [1, 0.5, 440]]}]}
//
// A note is [at, length, pitches, velocity?]; pitches are note names ("C4", "F#3", "Bb5") separated by
// spaces, played together, or in turn every "arp" step; or a number in Hz. Layers inherit the
// instrument's fields and override them. Unknown fields are errors, so a typo cannot go unheard.
class SoundRecipe {
  public:
    // Throws AssetError naming `sourceName` and the field at fault.
    static std::vector<SoundClip> Parse(std::string_view text, const std::string& sourceName);
    // Hz of a note name in equal temperament with A4 = 440 Hz; 0 when it is not a note name.
    static double NoteFrequency(std::string_view name);
};

}  // namespace zentrapix
