// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPolygonF>

#include <functional>
#include <optional>

// The figure of a drawing: the outer outline of its largest piece of ink, with
// any holes in it filled. Ink is whatever is neither white nor transparent.
namespace Outline {

// Whether a pixel (premultiplied ARGB) is ink: seen on white, it is darker than
// a light grey. Noise and the faint halo of a scan or a JPEG stay paper.
bool isInk(QRgb premultiplied);

// How far apart two strokes may end and still be seen as one line, in the
// picture's pixels, given where its ink lies (0: strokes must meet).
using GapWidth = std::function<double(const QRect& inkBounds)>;

// Traces the figure of a picture (any format; converted to premultiplied ARGB)
// into a closed polygon in the picture's pixel coordinates, or nothing when the
// picture holds no ink. The polygon runs clockwise as seen on the screen and does
// not repeat its first point at the end.
//
// A drawing in open strokes (legs as separate lines, a gap at the belly) is
// traced as the silhouette a person sees in it: what its strokes enclose once
// every gap narrower than gapWidth is bridged is taken as ink. Where no stroke
// encloses anything, even so, the figure is the largest piece of ink itself.
std::optional<QPolygonF> traceFigure(const QImage& picture, const GapWidth& gapWidth = {});

} // namespace Outline
