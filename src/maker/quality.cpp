// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quality.h"

#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quality {

namespace {

// Samples are one pixel apart, so each distance found is the largest over the samples and may miss
// the true maximum by at most about a pixel.
constexpr double kSampleStep = 1.0;

// Pushes points from a towards b at most step apart and leaves b out, so consecutive segments of a
// chain do not repeat their shared corner; a segment 2.5 long with step 1 gives ceil(2.5) = 3
// points, at 0, 1/3 and 2/3 of the way, and a zero-length one still gives a.
void sampleSegment(const QPointF& a, const QPointF& b, double step, std::vector<QPointF>& out)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int steps = std::max(1, int(std::ceil(length / step)));
    for (int s = 0; s < steps; ++s)
        out.push_back(a + (b - a) * (double(s) / steps));
}

} // namespace

std::vector<QPointF> resample(const QPolygonF& closed, double step)
{
    std::vector<QPointF> points;
    for (qsizetype i = 0; i < closed.size(); ++i)
        sampleSegment(closed[i], closed[(i + 1) % closed.size()], step, points);
    return points;
}

Figures measure(const QPolygonF& outline, const std::vector<QPointF>& centres,
                const std::vector<QRectF>& boxes)
{
    namespace bg = Geometry::bg;
    Figures figures;
    const QRectF bounds = outline.boundingRect();
    figures.diagonal = std::hypot(bounds.width(), bounds.height());

    const Geometry::Line outlineLine = Geometry::closedLine(outline);
    Geometry::Line path;
    for (const QPointF& c : centres)
        path.push_back(Geometry::point(c));

    if (centres.size() >= 2) {
        std::vector<QPointF> pathSamples;
        for (size_t i = 0; i + 1 < centres.size(); ++i)
            sampleSegment(centres[i], centres[i + 1], kSampleStep, pathSamples);
        // sampleSegment leaves each segment's end out, so the final centre is added here.
        pathSamples.push_back(centres.back());
        for (const QPointF& p : pathSamples)
            figures.pathToOutline = std::max(figures.pathToOutline,
                                             double(bg::distance(Geometry::point(p), outlineLine)));
        for (const QPointF& p : resample(outline, kSampleStep))
            figures.outlineToPath =
                std::max(figures.outlineToPath, double(bg::distance(Geometry::point(p), path)));
    } else {
        // With fewer than two centres there is no path, and infinite distances make similar()
        // false.
        figures.pathToOutline = figures.outlineToPath = std::numeric_limits<double>::infinity();
    }

    figures.minSpacing = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = i + 1; j < centres.size(); ++j) {
            figures.minSpacing =
                std::min(figures.minSpacing, std::hypot(centres[i].x() - centres[j].x(),
                                                        centres[i].y() - centres[j].y()));
            // boxes must hold at least one rectangle for each centre, in the same order, or this
            // indexing runs past its end.
            if (boxes[i].intersects(boxes[j]))
                ++figures.overlaps;
        }
    }
    for (size_t i = 0; i + 1 < centres.size(); ++i) {
        for (size_t j = 0; j < boxes.size(); ++j) {
            // Labels i and i + 1 are the segment's own ends, so they are left out.
            if (j != i && j != i + 1 && Geometry::crosses(centres[i], centres[i + 1], boxes[j]))
                ++figures.crossings;
        }
    }
    return figures;
}

} // namespace Quality
