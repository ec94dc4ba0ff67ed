#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Resources;

// Reads animation clips from JSON:
//
//     { "length": 0.5, "loop": false,
//       "tracks": [
//         { "path": "Panel", "property": "anchoredPosition.y", "keys": [[0, -200], [0.5, 0, "OutBack"]] },
//         { "path": "", "property": "alpha", "interpolation": "smooth", "keys": [[0, 0], [0.3, 1]] },
//         { "path": "Panel/Icon", "property": "active", "keys": [[0, false], [0.2, true]] },
//         { "path": "Panel/Icon", "property": "color",
//           "keys": [{ "time": 0, "value": "#FFFFFF00" }, { "time": 0.2, "value": [1, 1, 1, 1] }] } ] }
//
// A key is [time, value] or [time, value, interpolation], or an object with "time", "value" and
// optionally "interpolation", "inTangent" and "outTangent". The interpolation of a key shapes the
// segment that arrives at it: "linear" (the default, or the track's "interpolation"), "smooth"
// (Hermite; automatic tangents unless given), "step", or a Penner ease by name ("OutBack").
// Values are numbers, arrays for vector properties ([x, y] animates x and y only), a number for
// "localScale" (uniform x and y), colours as "#RRGGBB(AA)" or [r, g, b(, a)], booleans for "active".
// "length" defaults to the last key.
class AnimationClipReader {
  public:
    // Null when the text is not a JSON object. A faulty track is left out and described in
    // `problems`, which the caller logs.
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string name,
                                                std::vector<std::string>& problems);
    static std::shared_ptr<AnimationClip> Read(const nlohmann::json& clip, std::string name,
                                               std::vector<std::string>& problems);
};

// Lets the resources load clips by path: "Anim/PopIn" <- <root>/Anim/PopIn.json. Faults are logged
// with the clip's path.
void RegisterAnimationClipLoader(Resources& resources);

}  // namespace engine
