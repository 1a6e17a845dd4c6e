// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Measurements on mono recordings and cue files, for tests that listen.
namespace AudioAnalysis {

using Samples = std::vector<float>;

// Below this level (RMS over a few milliseconds, dBFS) a stretch counts as silent.
constexpr double kSilenceDb = -50.0;

// The samples of a mono 16-bit PCM WAV file; empty when it is not one.
Samples readWav(const QString& path, int* rate = nullptr);

// Samples per millisecond at the rate the tests record.
constexpr size_t samplesPerMs(int rate = 48000)
{
    return size_t(rate / 1000);
}

// The first and the last sample of the audible part, if there is one.
std::optional<size_t> firstSound(const Samples& s, size_t from = 0);
std::optional<size_t> lastSound(const Samples& s);

// Normalised correlation (1: the same waveform at any level) of len samples.
double correlation(const Samples& a, size_t aFrom, const Samples& b, size_t bFrom, size_t len);

struct Match {
    size_t offset = 0;
    double score = -1.0;
};
// Where in [from, to] the first templateLen samples of reference fit best.
Match locate(const Samples& recording, const Samples& reference, size_t templateLen, size_t from,
             size_t to);

// Longest run of silent 5 ms windows in [from, to), in milliseconds.
double longestSilenceMs(const Samples& s, size_t from, size_t to);

// The loudest 5 ms window that lies wholly in [from, to), in dBFS.
double loudestDb(const Samples& s, size_t from, size_t to);

} // namespace AudioAnalysis
