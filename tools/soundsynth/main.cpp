// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's twelve sound cues into the directory given as the only argument.

#include "cues.h"
#include "wavwriter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const Cue& cue : allCues()) {
        const std::string path = dir + '/' + cue.fileName;
        if (!writeWav(path, cue.make(), Instruments::kSampleRate)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
