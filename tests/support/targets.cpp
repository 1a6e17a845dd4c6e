// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "targets.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Whether the segment passes through the inside of the rectangle: sampled
// every quarter pixel, a point strictly inside (a hair in from the edges) is a
// crossing, so that a line that only grazes a label's edge is not.
bool segmentCrossesBox(const QPointF& a, const QPointF& b, const QRectF& box)
{
    const QRectF inside = box.adjusted(0.3, 0.3, -0.3, -0.3);
    const QLineF segment(a, b);
    const int steps = std::max(1, int(std::ceil(segment.length() * 4)));
    for (int s = 0; s <= steps; ++s)
        if (inside.contains(segment.pointAt(double(s) / steps)))
            return true;
    return false;
}

} // namespace

QString targetFault(const std::vector<QPointF>& centres, const std::vector<QRectF>& boxes)
{
    if (centres.size() != boxes.size() || centres.size() < 2)
        return QStringLiteral("%1 centres for %2 labels").arg(centres.size()).arg(boxes.size());
    for (size_t i = 0; i < centres.size(); ++i)
        for (size_t j = i + 1; j < centres.size(); ++j) {
            const double apart = QLineF(centres[i], centres[j]).length();
            if (apart < 24)
                return QStringLiteral("labels %1 and %2 are %3 px apart").arg(i).arg(j).arg(apart);
            if (boxes[i].intersects(boxes[j]))
                return QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j);
        }
    for (size_t i = 0; i + 1 < centres.size(); ++i)
        for (size_t j = 0; j < boxes.size(); ++j)
            if (j != i && j != i + 1 && segmentCrossesBox(centres[i], centres[i + 1], boxes[j]))
                return QStringLiteral("segment %1-%2 crosses label %3").arg(i).arg(i + 1).arg(j);
    return {};
}
