// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookletchoice.h"

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// The files left out that the status line names; more are counted, never fewer
// than two, as "one more" says no more than its name would.
constexpr qsizetype kNamedAtMost = 3;

} // namespace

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

QString leftOutSentence(const QStringList& leftOut)
{
    // The texts are the window's: they show in its status line.
    if (leftOut.isEmpty())
        return {};
    const qsizetype named = leftOut.size() > kNamedAtMost + 1 ? kNamedAtMost : leftOut.size();
    QStringList quoted;
    for (qsizetype i = 0; i < named; ++i)
        quoted << QCoreApplication::translate("MakerWindow", "«%1»",
                                              "a file's name in the status line")
                      .arg(leftOut[i]);
    const QString names = quoted.join(QStringLiteral(", "));
    if (leftOut.size() == 1)
        return QCoreApplication::translate("MakerWindow", "Non si può aprire: %1.").arg(names);
    if (named == leftOut.size())
        return QCoreApplication::translate("MakerWindow", "Non si possono aprire: %1.").arg(names);
    return QCoreApplication::translate("MakerWindow", "Non si possono aprire: %1 e altri %n.",
                                       nullptr, int(leftOut.size() - named))
        .arg(names);
}

} // namespace BookletChoice
