#pragma once

namespace zentrapix {

// Attack-decay-sustain-release, in seconds. The attack is an S-curve and decay and release fall as
// cubics that land exactly on their target, so every voice starts and ends at zero without a click.
// Level runs once per sample of every voice, so it lives here where the synthesiser can inline it.
struct SoundEnvelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;  // level held while the note is down, 0..1
    double release = 0.05;

    // The level `t` seconds after the note starts, when it is held down for `gate` seconds.
    double Level(double t, double gate) const {
        if (t < 0)
            return 0;
        if (t < gate)
            return HeldLevel(t);
        const double intoRelease = t - gate;
        if (intoRelease >= release)
            return 0;
        // Released mid-attack or mid-decay, the fall starts from wherever the level was.
        const double x = 1 - intoRelease / release;
        return HeldLevel(gate) * x * x * x;
    }
    // How long the voice sounds when it is held for `gate` seconds.
    double Length(double gate) const { return gate + release; }

  private:
    double HeldLevel(double t) const {
        if (t < attack) {
            const double x = t / attack;
            return x * x * (3 - 2 * x);
        }
        const double intoDecay = t - attack;
        if (intoDecay < decay) {
            const double x = 1 - intoDecay / decay;
            return sustain + (1 - sustain) * x * x * x;
        }
        return sustain;
    }
};

}  // namespace zentrapix
