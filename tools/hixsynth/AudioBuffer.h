#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hixsynth {

constexpr int kSampleRate = 44100;

// Float audio of one or two channels, with the level measures and gain steps the renders share.
class AudioBuffer {
public:
    AudioBuffer(int channels, size_t frames);

    int channels() const { return mChannels; }
    size_t frames() const { return mData[0].size(); }
    std::vector<float>& channel(int c) { return mData[c]; }
    const std::vector<float>& channel(int c) const { return mData[c]; }

    // Adds a mono signal from `offset` on; with `wrap` what runs past the end re-enters at the start,
    // which is how a loop's last notes ring on into its first bar.
    void addMono(const std::vector<float>& mono, size_t offset, double gainLeft, double gainRight, bool wrap);

    double peak() const;
    // RMS of the loudest window of `seconds` (the whole buffer if shorter): the level heard, as opposed to
    // the peak, so short clicks and long tunes compare fairly.
    double loudness(double seconds) const;
    void scale(double gain);
    void fadeOut(size_t frames);

    std::vector<int16_t> toPcm16() const; // interleaved

private:
    int mChannels;
    std::vector<float> mData[2];
};

double toDecibels(double level);
double fromDecibels(double db);

// Panning that keeps the loudness even across the field.
void panGains(double pan, double& left, double& right);

} // namespace hixsynth
