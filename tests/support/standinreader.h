// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "puzzlefile/puzzlefile.h"

#include <QString>

#include <optional>

// Stands in for the puzzle file reader without reading the file: one whose name
// starts with "bad" is refused with standInRefusal(), any other is a copy of
// the second built-in puzzle with the file's base name as its answer word.
std::optional<PuzzleDefinition> readStandIn(const QString& path, PuzzleFileError* error);
// Why readStandIn refuses a file.
PuzzleFileError standInRefusal();
