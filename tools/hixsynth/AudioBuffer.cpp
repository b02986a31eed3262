/*
 * Keeps one float vector per channel and mixes, measures, scales and converts them. Sums are not
 * limited while mixing, so a level above 1 survives until toPcm16() clips it; any scaling has to
 * come before that. Everything takes its length from channel 0, which relies on the constructor
 * giving the channels equal lengths.
 */
#include "hixsynth/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hixsynth {

AudioBuffer::AudioBuffer(int channels, size_t frames) : mChannels(channels) {
    for (int c = 0; c < channels; ++c) {
        mData[c].assign(frames, 0.0f);
    }
}

void AudioBuffer::addMono(const std::vector<float>& mono, size_t offset, double gainLeft, double gainRight,
                          bool wrap) {
    size_t n = frames();
    if (n == 0) {
        return;
    }
    // A mono buffer takes the signal at full level, whatever the left gain says.
    double gains[2] = {mChannels == 1 ? 1.0 : gainLeft, gainRight};
    for (int c = 0; c < mChannels; ++c) {
        std::vector<float>& out = mData[c];
        float g = static_cast<float>(gains[c]);
        size_t pos = offset;
        if (wrap) {
            pos %= n;
        }
        for (float s : mono) {
            if (pos >= n) {
                if (!wrap) {
                    break;
                }
                // A signal longer than the buffer laps it: with 4 frames and offset 3, six samples
                // land on 3, 0, 1, 2, 3, 0.
                pos = 0;
            }
            out[pos++] += g * s;
        }
    }
}

double AudioBuffer::peak() const {
    double p = 0;
    for (int c = 0; c < mChannels; ++c) {
        for (float s : mData[c]) {
            p = std::max(p, static_cast<double>(std::abs(s)));
        }
    }
    return p;
}

double AudioBuffer::loudness(double seconds) const {
    size_t n = frames();
    if (n == 0) {
        return 0;
    }
    // At least one frame, so the division at the end never meets zero.
    size_t window = std::clamp<size_t>(static_cast<size_t>(seconds * kSampleRate), 1, n);
    std::vector<double> power(n, 0.0);
    for (int c = 0; c < mChannels; ++c) {
        for (size_t i = 0; i < n; ++i) {
            power[i] += static_cast<double>(mData[c][i]) * mData[c][i] / mChannels;
        }
    }
    double sum = 0;
    for (size_t i = 0; i < window; ++i) {
        sum += power[i];
    }
    double best = sum;
    for (size_t i = window; i < n; ++i) {
        // Slides the window by one frame, adding the one that enters and dropping the one that
        // leaves, instead of summing each window anew.
        sum += power[i] - power[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(best, 0.0) / static_cast<double>(window));
}

void AudioBuffer::scale(double gain) {
    for (int c = 0; c < mChannels; ++c) {
        for (float& s : mData[c]) {
            s = static_cast<float>(s * gain);
        }
    }
}

void AudioBuffer::fadeOut(size_t count) {
    size_t n = frames();
    count = std::min(count, n);
    for (int c = 0; c < mChannels; ++c) {
        for (size_t i = 0; i < count; ++i) {
            // Starts at 1/count and ends at 1, so the last sample is silent: a count of 4 gives
            // gains of about 0.85, 0.5, 0.15 and 0.
            double x = static_cast<double>(i + 1) / static_cast<double>(count);
            double g = 0.5 + 0.5 * std::cos(std::numbers::pi * x);
            mData[c][n - count + i] = static_cast<float>(mData[c][n - count + i] * g);
        }
    }
}

std::vector<int16_t> AudioBuffer::toPcm16() const {
    size_t n = frames();
    std::vector<int16_t> pcm(n * static_cast<size_t>(mChannels));
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < mChannels; ++c) {
            // Clamped before the cast, since a larger value would not fit 16 bits.
            double v = std::clamp(static_cast<double>(mData[c][i]), -1.0, 1.0) * 32767.0;
            pcm[i * static_cast<size_t>(mChannels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(v));
        }
    }
    return pcm;
}

double toDecibels(double level) {
    return level > 0 ? 20.0 * std::log10(level) : -200.0;
}

double fromDecibels(double db) {
    return std::pow(10.0, db / 20.0);
}

void panGains(double pan, double& left, double& right) {
    // The centre gives both sides a gain of 1, and hard left gives 1.41 and 0; the squares add up
    // to 2 throughout.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = std::cos(angle) * std::numbers::sqrt2;
    right = std::sin(angle) * std::numbers::sqrt2;
}

} // namespace hixsynth
