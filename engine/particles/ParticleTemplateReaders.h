#pragma once

namespace engine {

class ComponentRegistry;

// Registers the "ParticleSystem" and "ParticleSystemRenderer" template readers:
//
//     { "type": "ParticleSystem", "duration": 1, "looping": false, "startDelay": 0, "playOnAwake": true,
//       "startLifetime": 0.8, "startSpeedRange": [200, 400], "startSize": 24, "startRotationRange": [0, 360],
//       "startColor": "#FFCC00", "startColorRange": ["#FFCC00", "#FF6600"],
//       "gravity": 900, "simulationSpace": "Local", "maxParticles": 200, "unscaledTime": false,
//       "randomSeed": 7, "stopAction": "None", "rateOverTime": 0,
//       "bursts": [ { "time": 0, "count": 30 }, { "time": 0.2, "countRange": [5, 10], "cycles": 3,
//       "interval": 0.1 } ], "shape": { "type": "Circle", "radius": 40, "angle": 25, "arc": 360, "rotation":
//       0, "emitFromEdge": false }, "colorOverLifetime": ["#FFFFFFFF", "#FFFFFF00"], "sizeOverLifetime": [1,
//       0.2] }
//     { "type": "ParticleSystemRenderer", "sortingLayer": "ForwardUI", "sortingOrder": 5,
//       "sprite": "UI/Effects/Star", "color": "#FFFFFF" }
//
// A start value is a constant ("startSize") or a random pick between two ("startSizeRange", which
// wins when both are given). Lifetime curves take one or more keys spread evenly over the life.
void RegisterParticleTemplateReaders(ComponentRegistry& registry);

}  // namespace engine
