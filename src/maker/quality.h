// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// How good a puzzle is, measured in pixels of the layout at scale 1.
//
// Similarity: the path through the dots in order stays near the figure's
// outline, and the outline near the path. Targets a child can hit: label
// centres at least 24 px apart (the WCAG 2.2 target size), no two labels
// overlapping, no segment of the finished figure across a label it does not join.
namespace Quality {

inline constexpr double kMinSpacing = 24;
// Fractions of the outline's bounding-box diagonal.
inline constexpr double kPathTolerance = 0.02;
inline constexpr double kOutlineTolerance = 0.04;

struct Figures {
    double diagonal = 0;      // the outline's bounding-box diagonal
    double pathToOutline = 0; // farthest point of the path from the outline
    double outlineToPath = 0; // farthest point of the outline from the path
    double minSpacing = 0;    // nearest two label centres
    int overlaps = 0;         // pairs of labels that overlap
    int crossings = 0; // (segment, label) pairs where a segment crosses a label it does not join

    double pathPercent() const { return diagonal > 0 ? 100 * pathToOutline / diagonal : 0; }
    double outlinePercent() const { return diagonal > 0 ? 100 * outlineToPath / diagonal : 0; }
    bool similar() const
    {
        return pathToOutline <= kPathTolerance * diagonal &&
               outlineToPath <= kOutlineTolerance * diagonal;
    }
    bool targetsHittable() const
    {
        return minSpacing >= kMinSpacing && overlaps == 0 && crossings == 0;
    }
};

// Measures the puzzle whose labels have these centres and rectangles (index
// order) against the closed outline.
Figures measure(const QPolygonF& outline, const std::vector<QPointF>& centres,
                const std::vector<QRectF>& boxes);

// Points along a closed polygon at most step apart (its corners among them).
std::vector<QPointF> resample(const QPolygonF& closed, double step);

} // namespace Quality
