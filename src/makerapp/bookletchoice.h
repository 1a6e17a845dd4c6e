// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QString>
#include <QStringList>

#include <vector>

// Which puzzles go into a booklet: the entries of the maker's list that the
// teacher chose, or all of them, each read now; a file that cannot be read is
// left out and named.
namespace BookletChoice {

// One entry of the list: a puzzle of the game by its catalogue row, or a
// puzzle file by its path.
struct Entry {
    int builtIn = -1; // the catalogue row, where there is no path
    QString path;     // the puzzle file, or empty for a built-in puzzle
};

struct Puzzles {
    std::vector<PuzzleDefinition> puzzles; // in the list's order
    QStringList leftOut;                   // the names of the files that could not be read
};

// The puzzles of the chosen entries (indexes into entries, in any order), in
// the list's order; every entry's when fewer than two are chosen.
Puzzles choose(const std::vector<Entry>& entries, const std::vector<int>& chosen);

// The sentence of the maker window's status line that names the files left
// out, in the language in effect: the first few by name and the rest counted,
// so that the line stays short. Empty when none was left out.
QString leftOutSentence(const QStringList& leftOut);

} // namespace BookletChoice
