// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotnavigation.h"

#include <cmath>
#include <limits>

namespace DotNavigation {

int nearestDot(const std::vector<QPointF>& centres, int from, Direction direction)
{
    // A from outside the list has no position, so it comes back unchanged.
    if (from < 0 || from >= int(centres.size()))
        return from;
    const QPointF origin = centres[std::size_t(from)];
    int best = from;
    double bestCost = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(centres.size()); ++i) {
        const QPointF d = centres[std::size_t(i)] - origin;
        double along = 0;
        double across = 0;
        switch (direction) {
        case Direction::Left:
            // along is the distance in the arrow's direction and across the sideways offset, with
            // y growing downwards.
            along = -d.x();
            across = d.y();
            break;
        case Direction::Right:
            along = d.x();
            across = d.y();
            break;
        case Direction::Up:
            along = -d.y();
            across = d.x();
            break;
        case Direction::Down:
            along = d.y();
            across = d.x();
            break;
        }
        // Drops dot from itself (along 0) and every dot level with it or behind it.
        if (along <= 0)
            continue;
        // Moving Right from (0, 0), a dot at (100, 0) costs 100 and one at (40, 40) costs 40 + 80
        // = 120, so the dot straight ahead wins.
        const double cost = along + 2 * std::abs(across);
        // The strict comparison keeps the lower index on a tie.
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

} // namespace DotNavigation
