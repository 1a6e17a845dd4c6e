// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

// Boost.Geometry's types for the maker's plane, in pixels, and the few
// conversions from Qt's.
namespace Geometry {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Segment = bg::model::segment<Point>;
using Box = bg::model::box<Point>;
using Line = bg::model::linestring<Point>;

inline Point point(const QPointF& p)
{
    return {p.x(), p.y()};
}

inline Box box(const QRectF& r)
{
    return {Point(r.left(), r.top()), Point(r.right(), r.bottom())};
}

// A closed polygon as a line that returns to its first point.
inline Line closedLine(const QPolygonF& polygon)
{
    Line line;
    line.reserve(size_t(polygon.size()) + 1);
    for (const QPointF& p : polygon)
        line.push_back(point(p));
    if (!polygon.isEmpty())
        line.push_back(point(polygon.front()));
    return line;
}

// Whether the segment from a to b passes through the rectangle. A segment that
// only grazes its edge does not: the rectangle is taken a hair smaller.
inline bool crosses(const QPointF& a, const QPointF& b, const QRectF& rect)
{
    constexpr double kHair = 0.25;
    const QRectF inner = rect.adjusted(kHair, kHair, -kHair, -kHair);
    if (inner.isEmpty())
        return false;
    return bg::intersects(Segment(point(a), point(b)), box(inner));
}

} // namespace Geometry
