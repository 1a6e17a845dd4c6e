// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instruments.h"

#include <string>
#include <vector>

// One of the game's cues: its file name and the recipe that plays it.
struct Cue {
    std::string fileName;
    Instruments::Track (*make)();
};

// The twelve cues the game asks for, each finished (levelled and faded).
std::vector<Cue> allCues();
