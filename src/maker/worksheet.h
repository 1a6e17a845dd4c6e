// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;
class QPdfWriter;

// A puzzle on paper: the numbers at their places, each with a small dot, the
// first segment drawn as the game starts, and a line for the object's name.
namespace Worksheet {

// A4, or Letter where the locale's paper is Letter: the locale that sets the
// paper (LC_ALL, else LC_PAPER, else LANG), else Qt's own locale.
QPageSize localPageSize();
// The paper of the named locale ("en_US.UTF-8", "it_IT"...).
QPageSize pageSizeFor(const QString& localeName);

// Where the dots and their numbers stand on a sheet drawn into area of device,
// in the device's units. Each number sits beside its dot, on the side away from
// its neighbours, clear of every line of the finished figure, and at least
// 2 mm from every other number and every other dot.
struct Layout {
    struct Number {
        int number = 0;
        QPointF dot;      // the dot's centre
        QRectF box;       // the number's ink
        QPointF baseline; // where its text starts
    };
    std::vector<Number> numbers; // in the order the dots are joined
    double dotRadius = 0;
    double fontPixels = 0;
    double millimetre = 0; // one millimetre on the sheet
};
Layout layout(const QRectF& area, const PuzzleDefinition& puzzle, QPaintDevice* device);

// The layout of the sheet writePdf writes, in points from the page's top-left corner.
Layout pdfLayout(const PuzzleDefinition& puzzle, const QPageSize& pageSize);

// Sets writer up for sheets on pageSize: a point as its unit, the sheet's margins.
void setUpPdf(QPdfWriter& writer, const QString& title, const QPageSize& pageSize);
// Where a sheet is drawn on a page of a writer set up so, from the margins' corner.
QRectF pdfArea(const QPdfWriter& writer);

// Draws the sheet into area of any paint device, in its own units.
void draw(QPainter& painter, const QRectF& area, const PuzzleDefinition& puzzle);

// Writes the sheet as a one-page PDF with its text as text; the file is
// replaced whole or not at all.
bool writePdf(const PuzzleDefinition& puzzle, const QString& path, const QPageSize& pageSize,
              QString* error);

} // namespace Worksheet
