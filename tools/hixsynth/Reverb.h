#pragma once

#include <cstddef>
#include <vector>

namespace hixsynth {

// A small stereo room: parallel damped combs into series all-passes, the two sides tuned apart.
class Reverb {
public:
    // size 0..1 sets the decay time (about 0.4 s to 3 s).
    Reverb(double size, double sampleRate);

    void process(double in, double& outL, double& outR);

private:
    struct Comb {
        std::vector<double> line;
        size_t pos = 0;
        double low = 0;
    };
    struct AllPass {
        std::vector<double> line;
        size_t pos = 0;
    };
    static double run(Comb& c, double in, double feedback, double damp);
    static double run(AllPass& a, double in);

    std::vector<Comb> mCombs[2];
    std::vector<AllPass> mAllPasses[2];
    double mFeedback;
    double mDamp = 0.3;
};

// Ping-pong echo: repeats alternate left and right, each quieter and duller than the last.
class Echo {
public:
    Echo(double delaySeconds, double feedback, double sampleRate);

    void process(double in, double& outL, double& outR);

private:
    std::vector<double> mLeft, mRight;
    size_t mPos = 0;
    double mFeedback;
    double mLow = 0;
};

} // namespace hixsynth
