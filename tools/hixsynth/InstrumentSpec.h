#pragma once

#include <string>
#include <vector>

#include "hixsynth/LayerSpec.h"

namespace hixsynth {

class Directive;

// An instrument: layers sounding together, with a volume, a stereo position and effect sends.
struct InstrumentSpec {
    std::vector<LayerSpec> layers;
    double volumeDb = 0;
    double pan = 0;
    double reverbSend = 1;
    double echoSend = 0;

    // Applies an instrument or layer directive (layer directives go to the last layer); false when the
    // keyword is neither.
    bool apply(const Directive& d);
    LayerSpec& currentLayer();
};

// Names of the built-in presets, for messages and the README.
const std::vector<std::string>& presetNames();

} // namespace hixsynth
