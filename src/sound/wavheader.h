// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The sample format in the header of a RIFF WAVE file.
struct WavFormat {
    std::uint16_t format = 1; // 1 is integer PCM, 3 floating point
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 48000;
    std::uint16_t bitsPerSample = 16;
};

// The 44 bytes that open a WAVE file whose one data chunk of dataBytes follows:
// the synthesiser's cues, and the broken files the tests make, take it from here.
inline std::string wavHeader(const WavFormat& f, std::uint32_t dataBytes)
{
    std::string header;
    // RIFF is little-endian whatever the machine is.
    const auto put = [&header](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += char((value >> (8 * i)) & 0xff);
    };
    const std::uint32_t frameBytes = std::uint32_t(f.channels) * (f.bitsPerSample / 8);
    header += "RIFF";
    put(36 + dataBytes, 4);
    header += "WAVEfmt ";
    put(16, 4);
    put(f.format, 2);
    put(f.channels, 2);
    put(f.sampleRate, 4);
    put(f.sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(f.bitsPerSample, 2);
    header += "data";
    put(dataBytes, 4);
    return header;
}
