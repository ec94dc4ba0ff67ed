/*
 * Emits particles over a repeating or single cycle, moves them and drops them when their lifetime
 * ends. Update passes the frame's seconds to Simulate, which moves the existing particles, then
 * lets AdvanceEmitter cut the step into stretches of the cycle. EmitBetween finds what falls due
 * in each stretch and EmitOne creates it, already aged by the rest of the step. Restart only flags
 * the start, and BeginCycle takes the delay and seed when emission first needs them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A cycle shorter than this would make the emitter spin; shorter durations are taken as this.
constexpr double kMinDuration = 0.01;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren)
        return {this};
    return GetNode().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        if (!system->m_Playing)
            system->Restart();
}

// Particles left from an earlier run are not cleared here.
void ParticleSystem::Restart() {
    m_Playing = m_Emitting = true;
    m_Time = 0;
    m_RateDue = 0;
    m_BurstCyclesFired.assign(m_Emission.bursts.size(), 0);
    // The delay and the seed are taken when emission begins, so that settings made right after a
    // play on enable still count.
    m_CycleBegins = true;
}

void ParticleSystem::BeginCycle() {
    m_CycleBegins = false;
    m_DelayLeft = std::max(0.f, m_Main.startDelay);
    m_Random.Reseed(m_Main.randomSeed);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->m_Playing = system->m_Emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear)
            system->m_Particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        system->m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Seeding now also clears the flag, so a pending start won't reseed after these particles were
    // drawn.
    if (m_CycleBegins)
        BeginCycle();
    const Vec2 gravity = Gravity();
    for (int i = 0; i < count; ++i)
        EmitOne(0, gravity);
}

void ParticleSystem::OnEnable() {
    if (m_Main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (!IsAlive())
        return;
    const engine::Time& time = Engine::Instance().GetTime();  // the member Time() hides the type
    Simulate(m_Main.useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0))
        return;
    const Vec2 gravity = Gravity();
    // Particles out already move first; those emitted now start from their emission time.
    AdvanceParticles(seconds, gravity);
    if (m_Emitting)
        AdvanceEmitter(seconds, gravity);
    // Stop clears m_Playing, so the stop action follows only an emission that ran out by itself,
    // once its last particle is gone.
    if (m_Playing && !m_Emitting && m_Particles.empty())
        Finish();
}

Vec2 ParticleSystem::Gravity() const {
    const Vec2 down{0, -m_Main.gravity};
    if (m_Main.simulationSpace == SimulationSpace::World)
        return down;
    // Local particles turn with the node, so the downward pull is converted into node space to
    // stay downward in the world.
    return GetNode().WorldToLocal().ApplyVector(down);
}

void ParticleSystem::AdvanceParticles(float seconds, Vec2 gravity) {
    // Removed before ageing, so survivors stay below their lifetime: at age 0.5 with lifetime 1, a
    // step of 0.5 removes the particle.
    std::erase_if(m_Particles, [seconds](const Particle& p) { return p.age + seconds >= p.lifetime; });
    for (Particle& p : m_Particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
}

void ParticleSystem::AdvanceEmitter(double seconds, Vec2 gravity) {
    if (m_CycleBegins)
        BeginCycle();
    if (m_DelayLeft > 0) {
        // Only the wait is taken off the step: with 0.2 s of delay left, a 0.5 s step still emits
        // for 0.3 s.
        const double waited = std::min(seconds, m_DelayLeft);
        m_DelayLeft -= waited;
        seconds -= waited;
    }
    // The floor also guarantees that each full pass of the loop uses up some time.
    const double duration = std::max<double>(m_Main.duration, kMinDuration);
    while (seconds > 0 && m_Emitting) {
        const double left = duration - m_Time;
        if (seconds < left) {
            EmitBetween(m_Time, m_Time + seconds, seconds, gravity);
            m_Time += seconds;
            break;
        }
        // With duration 1, time 0.75 and a 0.5 s step, this covers 0.75 to 1 with age 0.5 at its
        // start. When looping, the next pass covers 0 to 0.25 with age 0.25.
        EmitBetween(m_Time, duration, seconds, gravity);
        seconds -= left;
        if (m_Main.looping) {
            // The fraction in m_RateDue is kept, so the rate stays even across the seam, and the
            // start delay is not repeated.
            m_Time = 0;
            m_BurstCyclesFired.assign(m_Emission.bursts.size(), 0);
        } else {
            m_Time = duration;
            m_Emitting = false;
        }
    }
}

void ParticleSystem::EmitBetween(double from, double to, double ageAtFrom, Vec2 gravity) {
    if (!m_Emission.enabled)
        return;
    // A particle due at t has the rest of the step behind it, so its age shrinks as t moves on
    // from the start.
    const auto ageAt = [&](double t) { return static_cast<float>(std::max(0.0, ageAtFrom - (t - from))); };
    if (m_Emission.rateOverTime > 0) {
        const double rate = m_Emission.rateOverTime;
        const double before = m_RateDue;
        // With 0.4 owed, rate 10 and a 0.2 s stretch, the count reaches 2.4. Particles fall due
        // 0.06 s and 0.16 s in, and 0.4 is carried on.
        m_RateDue += rate * (to - from);
        // The n-th particle falls due when the count owed passes n.
        for (double n = std::floor(before) + 1; n <= m_RateDue; ++n)
            EmitOne(ageAt(from + (n - before) / rate), gravity);
        m_RateDue -= std::floor(m_RateDue);
    }
    // The burst list may have changed since the cycle began; new entries start with nothing fired.
    m_BurstCyclesFired.resize(m_Emission.bursts.size(), 0);
    for (size_t i = 0; i < m_Emission.bursts.size(); ++i) {
        const Burst& burst = m_Emission.bursts[i];
        int& fired = m_BurstCyclesFired[i];
        while (fired < std::max(1, burst.cycles)) {
            const double at = burst.time + fired * static_cast<double>(std::max(0.f, burst.interval));
            // The end is excluded, so a burst due exactly there waits for the next stretch, and
            // one timed at or past the duration doesn't fire.
            if (at >= to)
                break;
            const int count =
                m_Random.RangeInclusive(burst.minCount, std::max(burst.minCount, burst.maxCount));
            // A burst whose time has already passed is emitted at the start of the stretch.
            for (int k = 0; k < count; ++k)
                EmitOne(ageAt(std::max(at, from)), gravity);
            ++fired;
        }
    }
}

void ParticleSystem::EmitOne(float age, Vec2 gravity) {
    // At the limit new particles are dropped, and no random numbers are drawn for them.
    if (static_cast<int>(m_Particles.size()) >= m_Main.maxParticles)
        return;
    const ParticleShape::Sample sample = m_Shape.Emit(m_Random);
    Particle p;
    p.position = sample.position;
    p.velocity = sample.direction * m_Main.startSpeed.Pick(m_Random);
    if (m_Main.simulationSpace == SimulationSpace::World) {
        // World particles take the node's transform once, at birth, and don't follow it later.
        const Affine2D& toWorld = GetNode().LocalToWorld();
        p.position = toWorld.Apply(p.position);
        p.velocity = toWorld.ApplyVector(p.velocity);
    }
    p.lifetime = std::max(0.f, m_Main.startLifetime.Pick(m_Random));
    p.startSize = m_Main.startSize.Pick(m_Random);
    p.rotation = m_Main.startRotation.Pick(m_Random);
    p.startColor = m_Main.startColor.Pick(m_Random);
    // Checked after the picks, so a particle that would already be dead still uses its random
    // draws and later ones keep their values.
    if (age >= p.lifetime)
        return;
    // Emitted part-way through the frame: it has already flown for `age`.
    p.age = age;
    // Position comes first because it needs the launch velocity. With gravity 10 and age 0.2, the
    // drop is 0.2 and the downward speed gained is 2.
    p.position += p.velocity * age + gravity * (0.5f * age * age);
    p.velocity += gravity * age;
    m_Particles.push_back(p);
}

void ParticleSystem::Finish() {
    // Cleared before the action so that it runs once per play.
    m_Playing = false;
    switch (m_Main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            GetNode().SetActive(false);
            break;
        case StopAction::Destroy:
            Destroy(GetNode());
            break;
    }
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * m_ColorOverLifetime.Evaluate(particle.LifeFraction(), Color::White());
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * m_SizeOverLifetime.Evaluate(particle.LifeFraction(), 1.f);
}

}  // namespace engine
