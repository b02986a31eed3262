#pragma once

namespace hixsynth {

// State-variable filter in trapezoidal form: stays stable while its cutoff moves every sample.
class Svf {
public:
    void set(double cutoffHz, double q, double sampleRate);
    // Returns {low, band (unity gain at the centre), high}; notch is low + high.
    struct Out {
        double low, band, high;
    };
    Out process(double x);

private:
    double mA1 = 0, mA2 = 0, mA3 = 0, mK = 1.414;
    double mIc1 = 0, mIc2 = 0;
};

} // namespace hixsynth
