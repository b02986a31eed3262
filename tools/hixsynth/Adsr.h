#pragma once

namespace hixsynth {

// Attack-decay-sustain-release level at a time, for a note held for `gate` seconds. Attack and release
// have floors so that no note starts or stops with a click.
class Adsr {
public:
    Adsr(double attack, double decay, double sustain, double release, double gate);

    double at(double t) const;
    double end() const { return mGate + mRelease; }

private:
    double held(double t) const;

    double mAttack, mDecay, mSustain, mRelease, mGate;
};

} // namespace hixsynth
