// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Writes mono samples in [-1, 1] as a 16-bit PCM RIFF WAVE file. Returns false
// when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
