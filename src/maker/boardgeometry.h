// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <vector>

// The board as the game lays it out, in pixels at scale 1 (15 twips a pixel),
// from the top-left corner of the window's client area.
namespace BoardGeometry {

// The window's client area as designed: 792 x 573.
QSizeF client();

// The size of the dot label that shows number, as the game sizes it to its text
// (its font at 96 dots per inch), in whole pixels. Needs a QGuiApplication.
QSize dotLabelSize(int number);
// The largest of those for the numbers 0 to 50.
QSize widestDotLabel();
// The largest label a puzzle of up to 51 dots can show in counting: its
// numbers, or its letters in any language.
QSize widestDotLabel(const DotCounting& counting);

// Where the eleven built-in puzzles have their dot labels: the union of every
// label's rectangle. A made puzzle keeps its labels inside it, clear of the
// title, the side panel and the peek button.
QRectF boardArea();

// The centre of the label at (left, top) twips showing number, where lines meet,
// computed as the game computes it.
QPointF labelCentre(const QPoint& topLeftTwips, int number);
// The number dot i shows.
int shownNumber(const PuzzleDefinition& puzzle, int index);

// Every label of a puzzle in its own counting (the plain numbers where it has
// none; letters of the language in effect): its text, its rectangle, at whole
// pixels as the game puts it, and its centre, where lines meet, in pixels,
// index order.
struct Label {
    int number = 0;  // the number its numbering order gives it
    QString caption; // what it shows
    QPointF centre;
    QRectF box;
};
std::vector<Label> labels(const PuzzleDefinition& puzzle);

} // namespace BoardGeometry
