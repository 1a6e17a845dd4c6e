// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The maker tests' own geometry, apart from the maker's, so that a fault in the
// maker's measures cannot hide a fault in its puzzles: the rules for targets a
// child can hit, and how closely the path through the dots follows a figure.

#include "maker/boardgeometry.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace FigureGeometry {

inline double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

inline double distanceToPolyline(const QPointF& p, const QPolygonF& line, bool closed)
{
    double best = std::numeric_limits<double>::infinity();
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    for (qsizetype i = 0; i < segments; ++i)
        best = std::min(best, distanceToSegment(p, line[i], line[(i + 1) % line.size()]));
    return best;
}

// Points every half pixel along a polyline.
inline QPolygonF densely(const QPolygonF& line, bool closed)
{
    QPolygonF points;
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QLineF segment(line[i], line[(i + 1) % line.size()]);
        const int steps = std::max(1, int(std::ceil(segment.length() * 2)));
        for (int s = 0; s < steps; ++s)
            points << segment.pointAt(double(s) / steps);
    }
    points << line.back();
    return points;
}

// Whether the segment passes through the inside of the rectangle: sampled
// finely, a point strictly inside (a hair in from the edges) is a crossing.
inline bool segmentCrossesBox(const QPointF& a, const QPointF& b, const QRectF& box)
{
    const QRectF inside = box.adjusted(0.3, 0.3, -0.3, -0.3);
    const QLineF segment(a, b);
    const int steps = std::max(1, int(std::ceil(segment.length() * 4)));
    for (int s = 0; s <= steps; ++s)
        if (inside.contains(segment.pointAt(double(s) / steps)))
            return true;
    return false;
}

// The first break of the rules for targets, hard whatever the drawing, on
// labels given in index order as the centres their lines meet at and their
// rectangles: two labels nearer than 24 pixels or overlapping, or a segment
// across a label it does not join. Empty where the labels keep them.
inline QString targetsProblem(const std::vector<QPointF>& centres, const std::vector<QRectF>& boxes)
{
    if (centres.size() != boxes.size())
        return QStringLiteral("%1 centres for %2 labels").arg(centres.size()).arg(boxes.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = i + 1; j < centres.size(); ++j) {
            const QLineF between(centres[i], centres[j]);
            if (between.length() < 24)
                return QStringLiteral("labels %1 and %2 are %3 px apart")
                    .arg(i)
                    .arg(j)
                    .arg(between.length());
            if (boxes[i].intersects(boxes[j]))
                return QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j);
        }
    }
    for (size_t i = 0; i + 1 < centres.size(); ++i)
        for (size_t j = 0; j < boxes.size(); ++j)
            if (j != i && j != i + 1 && segmentCrossesBox(centres[i], centres[i + 1], boxes[j]))
                return QStringLiteral("segment %1-%2 crosses label %3").arg(i).arg(i + 1).arg(j);
    return {};
}

// The same on the labels as the maker's geometry gives them.
inline QString targetsProblem(const std::vector<BoardGeometry::Label>& labels)
{
    std::vector<QPointF> centres;
    std::vector<QRectF> boxes;
    for (const BoardGeometry::Label& label : labels) {
        centres.push_back(label.centre);
        boxes.push_back(label.box);
    }
    return targetsProblem(centres, boxes);
}

// How far the path through the labels strays from a figure's closed outline,
// and the outline from the path, against the outline's diagonal.
struct Strays {
    double path = 0;
    double outline = 0;
    double diagonal = 0;
    // The maker's promise of similarity: the path within 2 % of the diagonal
    // of the outline, the outline within 4 % of the path.
    bool similar() const
    {
        return path <= 0.02 * diagonal + 0.05 && outline <= 0.04 * diagonal + 0.05;
    }
    QString text() const
    {
        return QStringLiteral("path %1 %, outline %2 % of the diagonal")
            .arg(100 * path / diagonal)
            .arg(100 * outline / diagonal);
    }
};

inline QPolygonF pathThrough(const std::vector<BoardGeometry::Label>& labels)
{
    QPolygonF path;
    for (const BoardGeometry::Label& label : labels)
        path << label.centre;
    return path;
}

// The largest distance from any of the points to the line. A point's distance
// to the line differs from the previous point's by no more than the two points
// lie apart, so a point that cannot beat the largest so far is not measured:
// the same result as measuring every one, in a fraction of the time.
inline double farthest(const QPolygonF& points, const QPolygonF& line, bool closed)
{
    double largest = 0;
    double bound = std::numeric_limits<double>::infinity(); // the point's distance at most
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i > 0)
            bound += QLineF(points[i - 1], points[i]).length();
        if (bound + 1e-9 <= largest)
            continue;
        bound = distanceToPolyline(points[i], line, closed);
        largest = std::max(largest, bound);
    }
    return largest;
}

inline Strays strays(const QPolygonF& path, const QPolygonF& outline)
{
    Strays measured;
    const QRectF bounds = outline.boundingRect();
    measured.diagonal = std::hypot(bounds.width(), bounds.height());
    measured.path = farthest(densely(path, false), outline, true);
    measured.outline = farthest(densely(outline, true), path, false);
    return measured;
}

} // namespace FigureGeometry
