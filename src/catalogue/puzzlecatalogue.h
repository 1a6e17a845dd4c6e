// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzledefinition.h"

// The eleven puzzles of the game, fixed for the whole run. Row 0 is the puzzle
// shown at start; the next-puzzle button picks rows by index.
class PuzzleCatalogue {
public:
    static constexpr int kRowCount = 11;

    static int count() { return kRowCount; }
    // The puzzle at catalogue index 0 to 10.
    static const PuzzleDefinition& row(int index);
};
