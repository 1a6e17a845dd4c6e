// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace Instruments {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Turns seconds into samples by rounding and grows the track with zeros, so notes can overlap and
// mix by addition. For example, start 0.045 s and length 0.5 s give first 2160 and count 24000, so
// the track becomes at least 26160 long. The pointer is valid only until the track next grows.
float* span(Track& track, double start, double length, size_t& count)
{
    const size_t first = size_t(std::lround(start * kSampleRate));
    count = size_t(std::lround(length * kSampleRate));
    if (track.size() < first + count)
        track.resize(first + count, 0.0f);
    return track.data() + first;
}

// Raised-cosine ramp at both ends of a note, so no note ever starts or stops with a step.
double edge(size_t i, size_t count, double attack, double release)
{
    // t counts from the note's start and rest from its end. When attack and release overlap in a
    // short note, both gains multiply. With an attack of 0.002 s, the ramp spans 96 samples.
    const double t = double(i) / kSampleRate;
    const double rest = double(count - i) / kSampleRate;
    double g = 1.0;
    if (t < attack)
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (rest < release)
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * rest / release);
    return g;
}

} // namespace

double note(int semitonesFromA4)
{
    // For example, 3 gives 440 × 2^(3/12) ≈ 523.25 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void pluck(Track& track, double start, double freq, double length, double gain, double brightness)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    // A fixed seed: the build writes the same files every time.
    std::mt19937 random(uint32_t(freq * 1000));
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // The delay line holds one period, at least 2 samples. At 523.25 Hz, 48000 / 523.25 ≈ 91.7
    // rounds to 92.
    const size_t period = std::max<size_t>(2, size_t(std::lround(kSampleRate / freq)));
    std::vector<double> line(period);
    // Low-passed noise as the excitation: a finger rather than a plectrum.
    double previous = 0.0;
    for (double& v : line) {
        // A one-pole low-pass filter. A brightness of 1 passes the raw noise; smaller values
        // smooth it more.
        previous += brightness * (noise(random) - previous);
        v = previous;
    }
    // Subtracting the mean removes any DC offset, which would otherwise linger as the line decays.
    const double mean = std::accumulate(line.begin(), line.end(), 0.0) / double(period);
    for (double& v : line)
        v -= mean;
    // Per-period loss, so higher strings do not ring longer than lower ones.
    const double decay = std::pow(0.001, 1.0 / (length * freq));
    size_t pos = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (pos + 1) % period;
        const double v = line[pos];
        // Averaging neighbouring samples low-passes the line on every pass, so high partials die
        // first.
        line[pos] = decay * 0.5 * (line[pos] + line[next]);
        pos = next;
        out[i] += float(gain * v * edge(i, count, 0.002, 0.02));
    }
}

void bell(Track& track, double start, double freq, double length, double gain)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    struct Partial {
        double ratio, level, decay;
    };
    // Each decay is divided by length, so at the note's end the fundamental is at e^-3 ≈ 0.05.
    static constexpr Partial partials[] = {
        {1.0, 1.0, 3.0}, {2.76, 0.45, 6.0}, {5.40, 0.25, 10.0}, {8.93, 0.12, 16.0}};
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double v = 0.0;
        for (const Partial& p : partials) {
            // Partials above 48000 / 2.2 ≈ 21818 Hz are skipped, keeping them below the 24000 Hz
            // Nyquist limit so they cannot alias.
            if (freq * p.ratio < kSampleRate / 2.2)
                v += p.level * std::exp(-p.decay * t / length) *
                     std::sin(kTwoPi * freq * p.ratio * t);
        }
        out[i] += float(gain * v * edge(i, count, 0.001, 0.03));
    }
}

void marimba(Track& track, double start, double freq, double length, double gain)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // The fundamental reaches e^-5 at the end. The 3.93× overtone, damped at 14, fades almost
        // three times faster.
        double v = std::exp(-5.0 * t / length) * std::sin(kTwoPi * freq * t);
        if (freq * 3.93 < kSampleRate / 2.2)
            v += 0.35 * std::exp(-14.0 * t / length) * std::sin(kTwoPi * freq * 3.93 * t);
        out[i] += float(gain * v * edge(i, count, 0.002, 0.03));
    }
}

void softSquare(Track& track, double start, double freq, double length, double gain, int harmonics)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double v = 0.0;
        // Only odd harmonics 1, 3, …, 2h-1, at 1/k amplitude. With harmonics 5, that is 1, 3, 5, 7
        // and 9.
        for (int k = 1; k <= 2 * harmonics - 1; k += 2) {
            if (freq * k < kSampleRate / 2.2)
                v += std::sin(kTwoPi * freq * k * t) / k;
        }
        // Starts at 1.0 and settles toward 0.75, a small accent at the front of each note.
        const double sustain = 0.75 + 0.25 * std::exp(-6.0 * t);
        out[i] += float(gain * v * sustain * edge(i, count, 0.012, 0.05));
    }
}

void brass(Track& track, double start, double freq, double length, double gain)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // The tone brightens over the first 60 ms, as a horn does.
        const double open = 1.0 - std::exp(-t / 0.06);
        // A 0.4% vibrato at 5.5 Hz that grows in along with the upper harmonics.
        const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * open;
        double v = 0.0;
        for (int k = 1; k <= 12; ++k) {
            // Harmonics rise with k, so once one is too high every later one is too; breaking ends
            // the loop early.
            if (freq * k >= kSampleRate / 2.2)
                break;
            // Harmonic levels fall as 0.72^(k-1): 0.72 at k=2, about 0.027 at k=12. Only the
            // fundamental sounds fully from the start.
            const double level = std::pow(0.72, k - 1) * (k == 1 ? 1.0 : open);
            v += level * std::sin(kTwoPi * freq * k * vibrato * t);
        }
        out[i] += float(gain * v * edge(i, count, 0.015, 0.06));
    }
}

void glide(Track& track, double start, double fromFreq, double toFreq, double length, double gain,
           double wobbleHz)
{
    size_t count = 0;
    float* out = span(track, start, length, count);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // x runs from 0 toward 1, and the pitch moves exponentially, evenly in semitones. For
        // example, 620 → 180 Hz is at √(620 × 180) ≈ 334 Hz halfway.
        const double x = double(i) / double(count);
        const double t = double(i) / kSampleRate;
        double freq = fromFreq * std::pow(toFreq / fromFreq, x);
        if (wobbleHz > 0.0)
            freq *= 1.0 + 0.03 * std::sin(kTwoPi * wobbleHz * t);
        // The phase is accumulated sample by sample, not taken as freq × t, so a changing
        // frequency causes no phase jumps.
        phase += kTwoPi * freq / kSampleRate;
        // Fundamental with a little third and fifth harmonic: round, never shrill.
        const double v =
            std::sin(phase) + 0.12 * std::sin(3.0 * phase) + 0.04 * std::sin(5.0 * phase);
        out[i] += float(gain * v * edge(i, count, 0.02, 0.12));
    }
}

void finish(Track& track, double peakDb, double fadeInSeconds, double fadeOutSeconds)
{
    float peak = 0.0f;
    for (float v : track)
        peak = std::max(peak, std::abs(v));
    // An empty or silent track is left as it is, which also avoids dividing by zero.
    if (peak <= 0.0f)
        return;
    // -3 dB is 10^(-3/20) ≈ 0.708, so a peak of 2.1 gives a scale of about 0.337.
    const float scale = float(std::pow(10.0, peakDb / 20.0) / peak);
    const size_t n = track.size();
    for (size_t i = 0; i < n; ++i)
        track[i] = float(track[i] * scale * edge(i, n, fadeInSeconds, fadeOutSeconds));
}

} // namespace Instruments
