// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "drawing.h"
#include "quality.h"

#include <QByteArray>
#include <QMap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Makes a puzzle from a drawing: its figure's outline traced, the drawing fitted
// into the part of the board the built-in puzzles use, dots chosen on the
// outline and numbered, and the drawing itself kept as the reveal picture where
// the dots are. The same drawing and options always give the same puzzle.
namespace PuzzleMaker {

inline constexpr int kMinLastIndex = 8;
inline constexpr int kMaxLastIndex = 50;

struct Options {
    int lastIndex = 0; // 0: chosen from the figure
    NumberingOrder order = NumberingOrder::Crescendo;
    QStringList answers;
    // Words of one language each, by its code ("en", "fr"...).
    QMap<QString, QStringList> answersByLanguage;
    QString name = QStringLiteral("Puzzle"); // the puzzle's name in its file
    int level = 0; // the children it suits, 1 to 3; 0: told by its number of dots
};

struct Made {
    PuzzleDefinition puzzle;
    QByteArray picture;       // the reveal picture's bytes
    QByteArray pictureFormat; // "svg" or "png"
    QSize pictureSize;        // its natural size in pixels
    QPolygonF outline;        // the figure's outline on the board, in pixels
    QRectF figure;            // where the drawing's canvas stands, in pixels
    Quality::Figures quality;
    // One line when the dots follow the outline less closely than they should.
    QString note;
};

// On failure returns nothing and says why in one line.
std::optional<Made> make(const Drawing& drawing, const Options& options, QString* error = nullptr);

} // namespace PuzzleMaker
