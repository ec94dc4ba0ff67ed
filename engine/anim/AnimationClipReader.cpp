/*
 * Turns clip JSON into an AnimationClip, keeping as much of it as can be read. Parse hands the
 * document to Read, which goes through the tracks; ReadTrack settles the property and the default
 * interpolation, then calls ReadKey for its keys in list order. A fault inside a track is thrown
 * as a TrackError, gains the key's index on the way up and is caught in Read, which skips that
 * track alone. The PropertyChannels object is shared by a track's keys, and the first key may
 * narrow it, so keys cannot be read out of order or independently.
 */
#include "engine/anim/AnimationClipReader.h"

#include <charconv>
#include <set>

#include "engine/app/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/JsonValues.h"

namespace engine {

namespace {

using json_values::Expected;
using json_values::ToFloat;
using nlohmann::json;

// A fault in one track; the track is left out.
struct TrackError {
    // The bare reason; ReadTrack puts the key's index before it and Read the track's, as in "track
    // 1: key 2: unknown key member 'foo'; track skipped".
    std::string what;
};

std::optional<ChannelValues> HexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque.
    ChannelValues out{0, 0, 0, 1};
    // Takes two digits per channel after the '#': 7 characters give three rounds, 9 give four.
    // "#FF8000" becomes 1, 128/255 (about 0.5), 0 and alpha 1.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        uint8_t byte = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, byte, 16);
        // from_chars succeeds on a single valid digit, as in "1G", so the end must be checked too.
        if (ec != std::errc{} || end != first + 2)
            return std::nullopt;
        out[i] = byte / 255.f;
    }
    return out;
}

// The value of a key, at the channels' indices. `channels` may narrow to the channels the first
// key gave ([x, y] for a scale animates x and y).
ChannelValues ReadValue(const json& v, PropertyChannels& channels, bool firstKey) {
    ChannelValues out{};
    const AnimatedProperty property = channels.property;
    if (property == AnimatedProperty::Active) {
        if (!v.is_boolean())
            throw TrackError{Expected("true or false", v)};
        out[0] = v.get<bool>() ? 1.f : 0.f;
        return out;
    }
    // Hex text needs all four channels; a track on "color.a" falls through to the plain number
    // below.
    if (property == AnimatedProperty::Color && channels.count == 4 && v.is_string()) {
        if (auto color = HexColor(v.get_ref<const std::string&>()))
            return *color;
        throw TrackError{Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v)};
    }
    float number = 0;
    if (channels.count == 1) {
        if (!ToFloat(v, number))
            throw TrackError{Expected("a number", v)};
        // Stored at the channel's own index, not at 0: a key of "anchoredPosition.y" fills out[1],
        // where the track and the write mask look for it.
        out[channels.first] = number;
        return out;
    }
    if (property == AnimatedProperty::LocalScale && ToFloat(v, number)) {
        // A single number scales uniformly in the plane.
        if (firstKey)
            channels.count = 2;
        if (channels.count != 2)
            throw TrackError{"a uniform scale among keys of " + std::to_string(channels.count) + " values"};
        out[0] = out[1] = number;
        return out;
    }
    // The minimum of 2 also keeps narrowing from ever reaching one channel, where the branch above
    // would expect a plain number instead of an array.
    const size_t minimum = property == AnimatedProperty::Color ? 3 : 2;
    if (!v.is_array() || v.size() < minimum || v.size() > static_cast<size_t>(channels.count))
        throw TrackError{Expected(
            "an array of " + std::to_string(minimum) + " to " + std::to_string(channels.count) + " numbers",
            v)};
    const int given = static_cast<int>(v.size());
    // For a vector the first key in the list, not the earliest in time, fixes the count: [1, 2] on
    // "localScale" leaves 2 channels. Colours stay at 4, so [r, g, b] and [r, g, b, a] can be
    // mixed within a track.
    if (firstKey && property != AnimatedProperty::Color)
        channels.count = given;
    if (property != AnimatedProperty::Color && given != channels.count)
        throw TrackError{"every key of the track needs " + std::to_string(channels.count) + " values, got " +
                         v.dump()};
    if (property == AnimatedProperty::Color)
        out[3] = 1;  // [r, g, b] is opaque
    // Filling from index 0 is right because a range of several channels starts at 0:
    // ParsePropertyChannels gives another start only to single channels.
    for (int i = 0; i < given; ++i)
        if (!ToFloat(v[static_cast<size_t>(i)], out[static_cast<size_t>(i)]))
            throw TrackError{Expected("numbers", v)};
    return out;
}

// The three fixed names are tried before the ease names. An unknown name throws, which costs the
// whole track, whether it stood on the track or on one key.
void ReadInterpolation(const json& v, AnimationKey& key) {
    if (!v.is_string())
        throw TrackError{Expected("an interpolation name", v)};
    const std::string& name = v.get_ref<const std::string&>();
    if (name == "linear") {
        key.interpolation = KeyInterpolation::Linear;
    } else if (name == "smooth") {
        key.interpolation = KeyInterpolation::Smooth;
    } else if (name == "step") {
        key.interpolation = KeyInterpolation::Step;
    } else if (auto ease = EaseFromName(name)) {
        key.interpolation = KeyInterpolation::Eased;
        key.ease = *ease;
    } else {
        throw TrackError{"unknown interpolation '" + name +
                         "' (linear, smooth, step or an ease such as OutBack)"};
    }
}

// Slopes are in value units per second, as AnimationTrack multiplies them by the segment's
// duration. A single number serves all the channels of the track; an array must match their count,
// and its first entry goes to channels.first.
ChannelValues ReadTangent(const json& v, const PropertyChannels& channels) {
    ChannelValues out{};
    float number = 0;
    if (ToFloat(v, number)) {
        for (int c = channels.first; c < channels.first + channels.count; ++c)
            out[c] = number;
        return out;
    }
    if (!v.is_array() || v.size() != static_cast<size_t>(channels.count))
        throw TrackError{Expected("a slope or one per channel", v)};
    for (int i = 0; i < channels.count; ++i)
        if (!ToFloat(v[static_cast<size_t>(i)], out[static_cast<size_t>(channels.first + i)]))
            throw TrackError{Expected("numbers", v)};
    return out;
}

// Unknown members of a clip or track are only noted and the rest is still used. ReadKey is
// stricter and throws for one.
void WarnUnknownMembers(const json& object, std::initializer_list<std::string_view> known,
                        const std::string& where, std::vector<std::string>& problems) {
    for (const auto& [member, value] : object.items()) {
        bool found = false;
        for (std::string_view k : known)
            found = found || k == member;
        if (!found)
            problems.push_back(where + ": unknown member '" + member + "' ignored");
    }
}

// Both key forms are reduced to pointers into `v`, so the checks that follow are written once. The
// key starts as a copy of the track's defaults, and its own interpolation replaces the inherited
// one.
AnimationKey ReadKey(const json& v, PropertyChannels& channels, const AnimationKey& defaults, bool firstKey) {
    AnimationKey key = defaults;
    const json* time = nullptr;
    const json* value = nullptr;
    const json* interpolation = nullptr;
    if (v.is_array()) {
        if (v.size() < 2 || v.size() > 3)
            throw TrackError{Expected("[time, value] or [time, value, interpolation]", v)};
        time = &v[0];
        value = &v[1];
        if (v.size() == 3)
            interpolation = &v[2];
    } else if (v.is_object()) {
        // Checked before the lookups, since operator[] on a const json object requires the member
        // to exist.
        if (!v.contains("time") || !v.contains("value"))
            throw TrackError{Expected("a key with \"time\" and \"value\"", v)};
        time = &v["time"];
        value = &v["value"];
        if (v.contains("interpolation"))
            interpolation = &v["interpolation"];
        for (const auto& [member, unused] : v.items())
            if (member != "time" && member != "value" && member != "interpolation" && member != "inTangent" &&
                member != "outTangent")
                throw TrackError{"unknown key member '" + member + "'"};
    } else {
        throw TrackError{Expected("a key", v)};
    }
    // Only the sign is checked here. Keys may be listed in any order, because AnimationTrack sorts
    // them.
    if (!ToFloat(*time, key.time) || key.time < 0)
        throw TrackError{Expected("a time of 0 or more seconds", *time)};
    key.value = ReadValue(*value, channels, firstKey);
    if (interpolation)
        ReadInterpolation(*interpolation, key);
    // Tangents after the value, which settles how many channels the track has. One given tangent
    // serves both sides.
    if (v.is_object() && (v.contains("inTangent") || v.contains("outTangent"))) {
        const json& in = v.contains("inTangent") ? v["inTangent"] : v["outTangent"];
        const json& out = v.contains("outTangent") ? v["outTangent"] : v["inTangent"];
        key.inTangent = ReadTangent(in, channels);
        key.outTangent = ReadTangent(out, channels);
        // Keeps ComputeAutoTangents from overwriting the slopes just read.
        key.autoTangents = false;
    }
    return key;
}

AnimationTrack ReadTrack(const json& v, const std::string& where, std::vector<std::string>& problems) {
    if (!v.is_object())
        throw TrackError{Expected("a track object", v)};
    WarnUnknownMembers(v, {"path", "property", "interpolation", "keys"}, where, problems);
    std::string path;
    if (v.contains("path")) {
        if (!v["path"].is_string())
            throw TrackError{Expected("a path", v["path"])};
        path = v["path"].get<std::string>();
    }
    if (!v.contains("property") || !v["property"].is_string())
        throw TrackError{"needs a \"property\" name"};
    const std::string property = v["property"].get<std::string>();
    // Deliberately not const: reading the first key may reduce its count, and the later keys and
    // the finished track use the reduced one.
    auto channels = ParsePropertyChannels(property);
    if (!channels)
        throw TrackError{"unknown property '" + property +
                         "' (anchoredPosition, localPosition, localScale, rotation, alpha, color, active, "
                         "fillAmount, or one channel such as anchoredPosition.y)"};
    AnimationKey defaults;
    if (v.contains("interpolation"))
        ReadInterpolation(v["interpolation"], defaults);
    if (!v.contains("keys") || !v["keys"].is_array() || v["keys"].empty())
        throw TrackError{"needs \"keys\", an array of at least one key"};
    std::vector<AnimationKey> keys;
    const json& list = v["keys"];
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            keys.push_back(ReadKey(list[i], *channels, defaults, i == 0));
        } catch (const TrackError& e) {
            // Thrown from within the handler, so it leaves ReadTrack and the keys read so far are
            // dropped with the track.
            throw TrackError{"key " + std::to_string(i) + ": " + e.what};
        }
    }
    return AnimationTrack(std::move(path), *channels, std::move(keys));
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClipReader::Parse(std::string_view text, std::string name,
                                                          std::vector<std::string>& problems) {
    // With exceptions turned off, bad text comes back as a discarded value, which is tested next.
    const json clip = json::parse(text, nullptr, false);
    if (clip.is_discarded()) {
        problems.push_back("not valid JSON");
        return nullptr;
    }
    return Read(clip, std::move(name), problems);
}

// Null only when the clip is not an object. Any other fault adds a line to `problems` and still
// gives a clip, possibly one without tracks.
std::shared_ptr<AnimationClip> AnimationClipReader::Read(const json& v, std::string name,
                                                         std::vector<std::string>& problems) {
    if (!v.is_object()) {
        problems.push_back(Expected("a clip object", v));
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    WarnUnknownMembers(v, {"length", "loop", "tracks"}, "clip", problems);
    if (v.contains("length")) {
        float length = 0;
        // A length of 0 is accepted and counts as given, so ClipTime then stays at 0. After a
        // faulty one SetLength is not called, and Length falls back to the keys.
        if (ToFloat(v["length"], length) && length >= 0)
            clip->SetLength(length);
        else
            problems.push_back("length: " + Expected("seconds", v["length"]) + "; the last key is used");
    }
    if (v.contains("loop")) {
        if (v["loop"].is_boolean())
            clip->SetLooping(v["loop"].get<bool>());
        else
            problems.push_back("loop: " + Expected("true or false", v["loop"]));
    }
    if (v.contains("tracks")) {
        const json& tracks = v["tracks"];
        if (!tracks.is_array()) {
            problems.push_back("tracks: " + Expected("an array", tracks));
            return clip;
        }
        for (size_t i = 0; i < tracks.size(); ++i) {
            const std::string where = "track " + std::to_string(i);
            try {
                clip->AddTrack(ReadTrack(tracks[i], where, problems));
            } catch (const TrackError& e) {
                problems.push_back(where + ": " + e.what + "; track skipped");
            }
        }
    }
    return clip;
}

void RegisterAnimationClipLoader(Resources& resources) {
    // Problems are logged before the result is returned, so a file that gives a null clip still
    // has its reason in the log.
    resources.RegisterLoader<AnimationClip>({".json"}, [](const BinaryAsset& asset) {
        std::vector<std::string> problems;
        auto clip = AnimationClipReader::Parse(asset.Text(), asset.path, problems);
        for (const std::string& problem : problems)
            Log::Warning("Animation clip '" + asset.path + "': " + problem);
        return clip;
    });
}

}  // namespace engine
