#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/LifetimeCurve.h"
#include "engine/particles/MinMaxValue.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleShape.h"

namespace engine {

// Emits and moves particles: bursts and a steady rate over a duration (once or looping), each
// particle with a start colour, lifetime, speed, size and rotation, pulled by gravity and shaded
// over its life. A ParticleSystemRenderer on the same node draws them. Runs on game time unless
// told to use real time; a fixed seed makes every play of the system the same.
//
// Sizes, speeds and gravity are in the units of the system's space: canvas units when the system
// sits under a canvas.
class ParticleSystem : public Component {
  public:
    enum class SimulationSpace {
        Local,  // particles move with the node
        World,  // particles stay where they were emitted when the node moves
    };
    // What happens to the node once a system that does not loop has finished.
    enum class StopAction { None, Disable, Destroy };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 1;  // seconds of one cycle of emission
        bool looping = true;
        float startDelay = 0;
        MinMaxFloat startLifetime = 1;
        MinMaxFloat startSpeed = 300;
        MinMaxFloat startSize = 24;
        MinMaxFloat startRotation = 0;  // degrees
        MinMaxColor startColor;
        float gravity = 0;  // units per second squared, pulling toward the screen's bottom
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;  // plays each time the system is enabled
        int maxParticles = 1000;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
        uint32_t randomSeed = 1;
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int minCount = 30;
        int maxCount = 30;
        int cycles = 1;  // how many times it fires, `interval` seconds apart
        float interval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<Burst> bursts;
    };

    MainModule& Main() { return m_Main; }
    const MainModule& Main() const { return m_Main; }
    EmissionModule& Emission() { return m_Emission; }
    const EmissionModule& Emission() const { return m_Emission; }
    ParticleShape& Shape() { return m_Shape; }
    const ParticleShape& Shape() const { return m_Shape; }
    // Multipliers of the start colour and start size over each particle's life.
    LifetimeCurve<Color>& ColorOverLifetime() { return m_ColorOverLifetime; }
    LifetimeCurve<float>& SizeOverLifetime() { return m_SizeOverLifetime; }

    // Starts emitting from the beginning of the cycle (with the start delay and the seed's first
    // number); a system already playing carries on. With children: every system below too.
    void Play(bool withChildren = true);
    // Stops emitting; the particles out already live out their lives unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` as its Update would.
    void Simulate(float seconds);

    // From Play until it is stopped or, when not looping, until its last particle has died.
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    std::span<const Particle> Particles() const { return m_Particles; }
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(m_Time); }

    // What a particle looks like now: its start values shaded by the lifetime curves.
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Restart();
    void BeginCycle();
    void AdvanceParticles(float seconds, Vec2 gravity);
    void AdvanceEmitter(double seconds, Vec2 gravity);
    // Emits what falls due in [from, to) of the cycle; `ageAtFrom` is how long ago `from` was.
    void EmitBetween(double from, double to, double ageAtFrom, Vec2 gravity);
    void EmitOne(float age, Vec2 gravity);
    // Gravity in the simulation space.
    Vec2 Gravity() const;
    void Finish();
    std::vector<ParticleSystem*> Systems(bool withChildren);

    MainModule m_Main;
    EmissionModule m_Emission;
    ParticleShape m_Shape;
    LifetimeCurve<Color> m_ColorOverLifetime;
    LifetimeCurve<float> m_SizeOverLifetime;

    std::vector<Particle> m_Particles;
    ParticleRandom m_Random;
    bool m_Playing = false;
    bool m_Emitting = false;
    double m_Time = 0;
    double m_DelayLeft = 0;
    double m_RateDue = 0;  // particles owed to the rate, fractional
    std::vector<int> m_BurstCyclesFired;
    bool m_CycleBegins = true;
};

}  // namespace engine
