// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioanalysis.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace AudioAnalysis {

namespace {

constexpr size_t kWindow = 240; // 5 ms at 48 kHz

// Returns the mean power of up to kWindow samples in dB, using a shorter window near the end. An
// empty window gives -200; the 1e-20 term keeps the logarithm finite on digital silence.
double windowDb(const Samples& s, size_t from)
{
    const size_t to = std::min(s.size(), from + kWindow);
    if (to <= from)
        return -200.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return 10.0 * std::log10(sum / double(to - from) + 1e-20);
}

// Little-endian fields of a RIFF file; the caller keeps them inside the bytes.
uint32_t le32(const QByteArray& bytes, qsizetype at)
{
    uint32_t v = 0;
    // Takes the highest byte first and shifts it down, so bytes 01 00 00 00 give 1.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

uint16_t le16(const QByteArray& bytes, qsizetype at)
{
    return uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8));
}

} // namespace

Samples readWav(const QString& path, int* rate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    bool mono16 = false;
    qsizetype pos = 12;
    // Each chunk is a 4-byte id, a 4-byte little-endian size and then its body.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = qsizetype(le32(bytes, pos + 4));
        const qsizetype body = pos + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            // PCM format tag 1, one channel, and 16 bits per sample at offset 14; the sample rate
            // is at offset 4.
            mono16 = le16(bytes, body) == 1 && le16(bytes, body + 2) == 1 &&
                     le16(bytes, body + 14) == 16;
            if (rate)
                *rate = int(le32(bytes, body + 4));
        } else if (id == "data" && mono16) {
            // Clipped to the bytes that are actually present; dividing by 32768 maps the samples
            // into [-1, 1).
            const qsizetype n = std::min(size, bytes.size() - body) / 2;
            Samples out(static_cast<size_t>(n));
            for (qsizetype i = 0; i < n; ++i)
                out[size_t(i)] = float(int16_t(le16(bytes, body + 2 * i))) / 32768.0f;
            return out;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        pos += 8 + size + (size & 1);
    }
    return {};
}

std::optional<size_t> firstSound(const Samples& s, size_t from)
{
    // Steps of 48 samples let the windows overlap, so the onset is found within one step.
    for (size_t w = from; w < s.size(); w += kWindow / 5) {
        if (windowDb(s, w) > kSilenceDb) {
            // Refine to the first sample that stands out of the silence.
            const double threshold = std::pow(10.0, kSilenceDb / 20.0);
            for (size_t i = w; i < std::min(s.size(), w + kWindow); ++i) {
                if (std::abs(s[i]) > threshold)
                    return i;
            }
            // When the window is loud but no single sample passes the threshold, the window start
            // is returned.
            return w;
        }
    }
    return std::nullopt;
}

std::optional<size_t> lastSound(const Samples& s)
{
    // Scans back from the last full window and returns the end of the first loud one it finds. It
    // stops before w could step below zero.
    for (size_t w = s.size() >= kWindow ? s.size() - kWindow : 0;; w -= kWindow / 5) {
        if (windowDb(s, w) > kSilenceDb)
            return w + kWindow;
        if (w < kWindow / 5)
            return std::nullopt;
    }
}

double correlation(const Samples& a, size_t aFrom, const Samples& b, size_t bFrom, size_t len)
{
    if (aFrom + len > a.size() || bFrom + len > b.size() || len == 0)
        return -1.0;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < len; ++i) {
        const double x = a[aFrom + i], y = b[bFrom + i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // The correlation is normalised, so the same shape at any gain scores 1. A silent segment
    // gives -1, as do an out-of-range or zero-length request.
    return (aa > 0.0 && bb > 0.0) ? ab / std::sqrt(aa * bb) : -1.0;
}

Match locate(const Samples& recording, const Samples& reference, size_t templateLen, size_t from,
             size_t to)
{
    Match best;
    if (templateLen > reference.size() || templateLen > recording.size())
        return best;
    // Caps the offset so the template always fits inside the recording; every offset in range is
    // scored.
    to = std::min(to, recording.size() - templateLen);
    for (size_t o = from; o <= to; ++o) {
        const double score = correlation(recording, o, reference, 0, templateLen);
        // The strict comparison keeps the earliest offset when scores tie.
        if (score > best.score)
            best = {o, score};
    }
    return best;
}

double longestSilenceMs(const Samples& s, size_t from, size_t to)
{
    size_t longest = 0, run = 0;
    // Counts consecutive silent windows that do not overlap; a run of 3 windows is 720 samples,
    // converted to ms below.
    for (size_t w = from; w + kWindow <= std::min(to, s.size()); w += kWindow) {
        run = windowDb(s, w) <= kSilenceDb ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest * kWindow) / double(samplesPerMs());
}

double loudestDb(const Samples& s, size_t from, size_t to)
{
    double loudest = -200.0;
    // Windows overlap by half, stepping 120 samples, so a short peak is not split across two
    // windows.
    for (size_t w = from; w + kWindow <= std::min(to, s.size()); w += kWindow / 2)
        loudest = std::max(loudest, windowDb(s, w));
    return loudest;
}

} // namespace AudioAnalysis
