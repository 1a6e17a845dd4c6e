// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavwriter.h"

#include "sound/wavheader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // PCM (1), mono, 48000 or whatever rate is given, 16 bits. The data size is two bytes per
    // sample.
    const WavFormat format{1, 1, std::uint32_t(sampleRate), 16};
    out << wavHeader(format, std::uint32_t(samples.size() * 2));
    for (float s : samples) {
        // Little-endian 16-bit samples, as the header says.
        const auto v =
            std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
        // Low byte first.
        const char bytes[2] = {char(v & 0xff), char(v >> 8)};
        out.write(bytes, 2);
    }
    // The stream's failure state persists, so any failed write makes this false.
    return bool(out);
}
