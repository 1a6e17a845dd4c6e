// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QtGlobal>

class QSvgRenderer;

// What one paint of a picture costs, counted without painting: the picture is
// drawn onto a device that rasterises nothing and adds up, for every outline,
// the rows of pixels each of its edges crosses at that size (the rasteriser's
// work grows with those, whatever the bytes that gave them), and a share for
// every letter of text and every image. Long edges zigzagging across the whole
// picture, or thousands of shapes each as large as the board, cost millions;
// a drawing of the same bytes in short strokes, thousands.
namespace PaintCost {

qint64 of(QSvgRenderer& renderer, QSize size);

} // namespace PaintCost
