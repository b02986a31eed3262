/*
 * Builds an instrument from directives applied one at a time. Settings of the whole instrument are
 * stored here, and other keywords go to the newest layer, so the order of lines decides which
 * layer they shape. A preset is text in the same language, fed back through apply() line by line.
 * A false result means that no one knew the keyword, which leaves the caller to deal with it.
 */
#include "hixsynth/InstrumentSpec.h"

#include <map>

#include "hixsynth/Directive.h"
#include "hixsynth/ParseError.h"
#include "hixsynth/SourceText.h"

namespace hixsynth {

namespace {

// The message in apply() spells out this number, so the two have to change together.
constexpr size_t kMaxLayers = 8;

// Presets are written in the recipe language itself, so an author can copy one and change it.
const std::map<std::string, const char*>& presets() {
    // Built on first use and kept. No preset opens with "layer": its first line makes the first
    // layer through currentLayer(). The map sorts by name, which also sets the order of
    // presetNames().
    static const std::map<std::string, const char*> kPresets = {
        {"pluck", "wave pluck 0.55\n adsr 0.001 0.1 1 0.12\n"},
        {"bell", "wave sine\n fm 3.5 0:2.2,1.2:0.2\n adsr 0.001 1.8 0 0.6\n"
                 "layer\n wave sine\n bend 12\n adsr 0.001 0.8 0 0.4\n gain -12\n"},
        {"marimba", "wave sine\n fm 4 0:1.2,0.06:0\n adsr 0.001 0.5 0 0.12\n"
                    "layer\n wave sine\n bend 24\n adsr 0.001 0.08 0 0.05\n gain -14\n"},
        {"organ", "wave sine\n harmonics 1 0.7 0.35 0.25 0 0.12 0 0.08\n vibrato 5.8 6 0.15\n"
                  " adsr 0.012 0.08 0.85 0.09\n"},
        {"lead", "wave pulse 0.3\n unison 2 7\n filter lowpass 0:7x,0.25:3.5x 0.9\n vibrato 5.5 14 0.2\n"
                 " adsr 0.008 0.25 0.7 0.12\n"},
        {"flute", "wave triangle\n filter lowpass 6x\n vibrato 5 12 0.18\n adsr 0.05 0.15 0.8 0.15\n"
                  "layer\n wave noise\n filter bandpass 2x 2\n adsr 0.03 0.1 0.6 0.1\n gain -24\n"},
        {"bass", "wave saw\n filter lowpass 0:10x,0.12:2.5x 1.1\n adsr 0.004 0.25 0.55 0.06\n"
                 "layer\n wave sine\n adsr 0.004 0.3 0.8 0.06\n gain -4\n"},
        {"pad",
         "wave saw\n unison 3 16\n filter lowpass 0:2x,0.8:4x 0.7\n adsr 0.35 0.6 0.8 0.9\n gain -3\n"},
        {"choir", "wave saw\n unison 2 10\n formant o\n vibrato 5 10 0.3\n adsr 0.25 0.4 0.85 0.6\n"},
        {"kick", "wave sine\n freq 0:170,0.04:70,0.25:45\n adsr 0.001 0.32 0 0.05\n drive 1.2\n"
                 "layer\n wave noise\n filter highpass 3000\n adsr 0.0005 0.012 0 0.005\n gain -18\n"},
        {"snare", "wave noise\n filter bandpass 0:2600,0.12:1800 0.7\n adsr 0.001 0.16 0 0.05\n"
                  "layer\n wave triangle\n freq 0:240,0.05:180\n adsr 0.001 0.08 0 0.03\n gain -5\n"},
        {"hat", "wave noise\n filter highpass 7000 0.8\n adsr 0.0005 0.04 0 0.02\n gain -4\n"},
        {"openhat", "wave noise\n filter highpass 6500 0.8\n adsr 0.001 0.25 0 0.08\n gain -6\n"},
        {"clap", "wave noise\n filter bandpass 1200 1.2\n"
                 " amp 0:1,0.009:0.25,0.01:1,0.019:0.25,0.02:1\n adsr 0.0005 0.14 0 0.05\n"},
        {"tom", "wave sine\n bend 0:5,0.12:0\n adsr 0.001 0.3 0 0.05\n"
                "layer\n wave noise\n filter bandpass 2x 1\n adsr 0.0005 0.03 0 0.01\n gain -14\n"},
        {"shaker", "wave noise\n filter highpass 5000\n adsr 0.012 0.05 0 0.03\n gain -10\n"},
        {"block", "wave sine\n fm 2.7 0:2,0.03:0\n adsr 0.0005 0.09 0 0.03\n"},
    };
    return kPresets;
}

void loadPreset(InstrumentSpec& instrument, const Directive& d) {
    d.expect(1, 1, "NAME");
    auto it = presets().find(d.arg(0));
    if (it == presets().end()) {
        std::string names;
        for (const auto& name : presetNames()) {
            names += (names.empty() ? "" : ", ") + name;
        }
        d.fail("unknown preset '" + d.arg(0) + "' (" + names + ")");
    }
    // The label stands in for a file name, so a fault inside a preset names the preset and its own
    // line rather than the author's source.
    SourceText text = SourceText::fromString("preset " + it->first, it->second);
    // Only the layers are replaced. A "volume -6" before "preset bell" stays in force, while a
    // layer described before it is lost. Lines after the preset reach its last layer, so for bell
    // a later "adsr" changes the second layer and not the first.
    instrument.layers.clear();
    for (const SourceLine& line : text.lines()) {
        // Each line takes the same route as an author's, with the same checks and layer limit.
        if (!instrument.apply(Directive(text, line))) {
            text.fail(line.number, "not an instrument directive");
        }
    }
}

} // namespace

// Collected once from the table, so a new preset appears here and in the error message by itself.
const std::vector<std::string>& presetNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const auto& entry : presets()) {
            names.push_back(entry.first);
        }
        return names;
    }();
    return kNames;
}

// Lets a simple instrument leave out "layer": the first layer setting creates one. An opening
// "layer" line does not add a second, since nothing exists before it.
LayerSpec& InstrumentSpec::currentLayer() {
    if (layers.empty()) {
        layers.emplace_back();
    }
    return layers.back();
}

bool InstrumentSpec::apply(const Directive& d) {
    const std::string& k = d.keyword();
    if (k == "layer") {
        d.expect(0, 0, "(no arguments)");
        // Checked before adding, so the ninth layer is refused. Layers from a preset count too:
        // after bell, which has two, six more fit.
        if (layers.size() >= kMaxLayers) {
            d.fail("an instrument takes at most 8 layers");
        }
        layers.emplace_back();
    } else if (k == "preset") {
        loadPreset(*this, d);
    } else if (k == "volume") {
        d.expect(1, 1, "DB");
        volumeDb = d.decibels(0);
    } else if (k == "pan") {
        d.expect(1, 1, "POSITION (-1 left to 1 right)");
        pan = d.number(0, -1, 1);
    } else if (k == "reverb") {
        d.expect(1, 1, "SEND (0 to 1)");
        reverbSend = d.number(0, 0, 1);
    } else if (k == "echo") {
        d.expect(1, 1, "SEND (0 to 1)");
        echoSend = d.number(0, 0, 1);
    } else {
        // The layer checks its own arguments and returns whether it knew the keyword.
        return currentLayer().apply(d);
    }
    return true;
}

} // namespace hixsynth
