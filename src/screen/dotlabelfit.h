// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// The dot labels of a puzzle as the screen draws them in a counting, measured
// in pixels at scale 1 (15 twips a pixel), and whether a child can still hit
// them: centres at least 24 px apart (the WCAG 2.2 target size), no two labels
// overlapping, no segment of the finished figure across a label it does not
// join. Wider labels (three digits) can break what the plain numbers keep.
namespace DotLabelFit {

// The point size the game draws the dots' labels in.
inline constexpr double kDotFontPoints = 16;

inline constexpr double kMinSpacing = 24;

// The size of a dot label showing caption, as the screen sizes it to its text
// (its font at 96 dots per inch), in whole pixels. Needs a QGuiApplication.
QSize labelSize(const QString& caption);

struct Label {
    QString caption;
    QPointF centre; // where lines meet, computed as the screen computes it
    QRectF box;
};
// Every label of the puzzle in that counting and language, in index order;
// empty where the alphabet has too few letters for its dots.
std::vector<Label> labels(const PuzzleDefinition& puzzle, const DotCounting& counting,
                          const QString& language);

// Empty where the puzzle plays in that counting; else why it does not, in a
// line of the language in effect. The plain numbers always play: what breaks
// the rules there is the puzzle's own, and only what the counting adds counts.
QString whyNot(const PuzzleDefinition& puzzle, const DotCounting& counting,
               const QString& language);

} // namespace DotLabelFit
