// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/standinreader.h"

#include "catalogue/puzzlecatalogue.h"

#include <QFileInfo>

std::optional<PuzzleDefinition> readStandIn(const QString& path, PuzzleFileError* error)
{
    const QString name = QFileInfo(path).completeBaseName();
    // The test uses the name without its last suffix, so both "bad.x.wav" and "badge.wav" are
    // refused.
    if (name.startsWith(QLatin1String("bad"))) {
        *error = standInRefusal();
        return std::nullopt;
    }
    // Row 1 is copied whole; only its answer word changes.
    PuzzleDefinition puzzle = PuzzleCatalogue::row(1);
    puzzle.answerWord = name;
    return puzzle;
}

PuzzleFileError standInRefusal()
{
    return {PuzzleFileError::Code::NotAPuzzle, {}};
}
