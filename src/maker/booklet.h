// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// Many puzzles on paper, bound as one: a cover, each puzzle's worksheet on a
// page of its own, and the answers for the teacher at the end, each picture
// small with its name in the language in effect. Pages after the cover carry
// their numbers.
namespace Booklet {

// What goes into a booklet.
struct Contents {
    std::vector<PuzzleDefinition> puzzles; // in the order of their pages
    int level = 0;                         // the level chosen, said on the cover; 0 for none
};

// Where the answers stand on their pages: a grid filled row by row, with as
// few columns as let them all stand on one page, and more pages where even the
// most columns do not.
struct AnswerGrid {
    int columns = 1;
    int rows = 1; // on each page
    int pages = 1;
};
AnswerGrid answerGrid(int puzzles, const QRectF& area);

// The booklet's pages in all: the cover, the puzzles, the answers.
int pageCount(const Contents& contents, const QPageSize& pageSize);

// The page of a puzzle's worksheet (the cover is page 1).
inline int puzzlePage(int puzzle)
{
    return puzzle + 2;
}

// Draws the cover into area of any paint device.
void drawCover(QPainter& painter, const QRectF& area, const Contents& contents);
// Draws the answers' page page (0 for the first) into area.
void drawAnswers(QPainter& painter, const QRectF& area, const Contents& contents, int page);

// Writes the whole booklet as one PDF with its text as text; the file is
// replaced whole or not at all. False, with the reason in *error, when it
// cannot be written or there is no puzzle in it.
bool writePdf(const Contents& contents, const QString& path, const QPageSize& pageSize,
              QString* error);

} // namespace Booklet
