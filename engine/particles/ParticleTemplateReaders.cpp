/*
 * Fills particle components from the fields of a template, with one top-level reader for each of
 * the two component types and small helpers for start values, counts, bursts and the shape. A
 * value that fails a check is reported through the FieldReader, and reading goes on with the next
 * field. Where a constant and a range can both be given, the constant is read first so that a
 * valid range replaces it.
 */
#include "engine/particles/ParticleTemplateReaders.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace engine {

namespace {

// These tables pair the words used in templates with enum values; a new enumerator needs a row
// here before a template can name it.
constexpr EnumName<ParticleSystem::SimulationSpace> kSpaces[] = {
    {"Local", ParticleSystem::SimulationSpace::Local},
    {"World", ParticleSystem::SimulationSpace::World},
};
constexpr EnumName<ParticleSystem::StopAction> kStopActions[] = {
    {"None", ParticleSystem::StopAction::None},
    {"Disable", ParticleSystem::StopAction::Disable},
    {"Destroy", ParticleSystem::StopAction::Destroy},
};
constexpr EnumName<ParticleShape::Type> kShapes[] = {
    {"Point", ParticleShape::Type::Point},
    {"Circle", ParticleShape::Type::Circle},
    {"Cone", ParticleShape::Type::Cone},
};

// Reads `key` and then `key` + "Range" into locals, assigning only what was found. With
// "startSpeed" 300 and "startSpeedRange" [200, 400], `out` ends as 200 to 400; with neither, it is
// not touched.
void ReadStartValue(FieldReader& f, const std::string& key, MinMaxFloat& out) {
    float constant = 0;
    if (f.Read(key, constant))
        out = constant;
    Vec2 range;
    if (f.Read(key + "Range", range))
        out = {range.x, range.y};
}

void ReadStartColor(FieldReader& f, MinMaxColor& out) {
    Color constant;
    if (f.Read("startColor", constant))
        out = constant;
    std::vector<Color> range;
    if (f.Read("startColorRange", range)) {
        // A list of any other length is reported, and the constant read above, or else the earlier
        // value, stays.
        if (range.size() == 2)
            out = {range[0], range[1]};
        else
            f.ReportError("startColorRange", "expected two colours");
    }
}

// Non-negative counts; a negative one is reported and left as it was.
void ReadCount(FieldReader& f, std::string_view key, int& out, int minimum = 0) {
    int value = 0;
    if (!f.Read(key, value))
        return;
    if (value < minimum)
        f.ReportError(key, "must be at least " + std::to_string(minimum));
    else
        out = value;
}

void ReadBurst(FieldReader& f, ParticleSystem::Burst& burst) {
    f.Read("time", burst.time);
    // Starting from minCount means that a missing or rejected "count" writes the same number back.
    // Both ends are set, so a plain count is a range of one value.
    int count = burst.minCount;
    ReadCount(f, "count", count);
    burst.minCount = burst.maxCount = count;
    std::vector<int> range;
    if (f.Read("countRange", range)) {
        // [5, 10] and [5, 5] pass; [10, 5], [-1, 5] and [5] are reported, leaving both ends at the
        // count set above.
        if (range.size() == 2 && range[0] >= 0 && range[1] >= range[0]) {
            burst.minCount = range[0];
            burst.maxCount = range[1];
        } else {
            f.ReportError("countRange", "expected [min, max] with 0 <= min <= max");
        }
    }
    // The minimum of 1 rejects zero cycles as well as negative ones, and the burst then keeps its
    // earlier number.
    ReadCount(f, "cycles", burst.cycles, 1);
    f.Read("interval", burst.interval);
}

void ReadShape(FieldReader& f, ParticleShape& shape) {
    f.Read("type", shape.type, kShapes);
    f.Read("radius", shape.radius);
    f.Read("angle", shape.angle);
    f.Read("arc", shape.arc);
    f.Read("rotation", shape.rotation);
    f.Read("emitFromEdge", shape.emitFromEdge);
}

void ReadParticleSystem(ParticleSystem& system, FieldReader& f) {
    ParticleSystem::MainModule& main = system.Main();
    // Read has already stored the bad value by the time it is checked, so the default of a fresh
    // MainModule, 1 second, is put back over it.
    if (f.Read("duration", main.duration) && main.duration <= 0) {
        f.ReportError("duration", "must be more than 0 seconds");
        main.duration = ParticleSystem::MainModule{}.duration;
    }
    f.Read("looping", main.looping);
    f.Read("startDelay", main.startDelay);
    f.Read("playOnAwake", main.playOnAwake);
    ReadStartValue(f, "startLifetime", main.startLifetime);
    ReadStartValue(f, "startSpeed", main.startSpeed);
    ReadStartValue(f, "startSize", main.startSize);
    ReadStartValue(f, "startRotation", main.startRotation);
    ReadStartColor(f, main.startColor);
    f.Read("gravity", main.gravity);
    f.Read("simulationSpace", main.simulationSpace, kSpaces);
    ReadCount(f, "maxParticles", main.maxParticles);
    f.Read("unscaledTime", main.useUnscaledTime);
    f.Read("stopAction", main.stopAction, kStopActions);
    // The seed is read as a signed int and converted modulo 2^32, so a negative one is still
    // usable: -1 becomes 4294967295.
    int seed = 0;
    if (f.Read("randomSeed", seed))
        main.randomSeed = static_cast<uint32_t>(seed);

    ParticleSystem::EmissionModule& emission = system.Emission();
    f.Read("rateOverTime", emission.rateOverTime);
    f.ReadObjects<ParticleSystem::Burst>("bursts", emission.bursts, ReadBurst);
    f.ReadObject("shape", [&system](FieldReader& s) { ReadShape(s, system.Shape()); });
    // Giving the keys is what switches a curve on; a template has no separate field for `enabled`.
    if (f.Read("colorOverLifetime", system.ColorOverLifetime().keys))
        system.ColorOverLifetime().enabled = true;
    if (f.Read("sizeOverLifetime", system.SizeOverLifetime().keys))
        system.SizeOverLifetime().enabled = true;
}

void ReadRenderer(ParticleSystemRenderer& renderer, FieldReader& f) {
    std::string layer;
    // SetSortingLayerName logs the node's path on failure; this report adds the template field at
    // fault. The renderer keeps its earlier layer.
    if (f.Read("sortingLayer", layer) && !renderer.SetSortingLayerName(layer))
        f.ReportError("sortingLayer", "no sorting layer '" + layer + "'");
    int order = 0;
    if (f.Read("sortingOrder", order))
        renderer.SetSortingOrder(order);
    std::string sprite;
    if (f.Read("sprite", sprite) && !sprite.empty()) {
        // The result is set even when the load gives null; Picture then falls back to the dot, as
        // the message below says.
        renderer.SetSprite(Engine::Instance().GetResources().Load<Sprite>(sprite));
        if (!renderer.GetSprite())
            f.ReportError("sprite", "no sprite '" + sprite + "'; particles are drawn as dots");
    }
    Color color;
    if (f.Read("color", color))
        renderer.SetColor(color);
}

}  // namespace

void RegisterParticleTemplateReaders(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>("ParticleSystem", ReadParticleSystem);
    registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer", ReadRenderer);
}

}  // namespace engine
