// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookletchoice.h"

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"

#include <QFileInfo>

#include <algorithm>

namespace BookletChoice {

Puzzles choose(const std::vector<Entry>& entries, const std::vector<int>& chosen)
{
    const int count = int(entries.size());
    std::vector<int> rows;
    if (chosen.size() > 1) {
        for (const int row : chosen) {
            if (row >= 0 && row < count)
                rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    } else {
        for (int row = 0; row < count; ++row)
            rows.push_back(row);
    }
    Puzzles result;
    for (const int row : rows) {
        const Entry& entry = entries[std::size_t(row)];
        if (entry.path.isEmpty()) {
            result.puzzles.push_back(PuzzleCatalogue::row(entry.builtIn));
        } else if (std::optional<PuzzleDefinition> puzzle = readPuzzleFile(entry.path)) {
            result.puzzles.push_back(std::move(*puzzle));
        } else {
            result.leftOut << QFileInfo(entry.path).fileName();
        }
    }
    return result;
}

} // namespace BookletChoice
