// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

#include <vector>

// The arrow keys on the board move the focus ring by where the dots stand on the
// screen, never by their numbers: the child still has to find the next number.
namespace DotNavigation {

enum class Direction { Left, Right, Up, Down };

// The dot nearest to dot from in the given direction, among the points (dot
// centres, y growing downwards). Only dots strictly on that side count; of those
// the one with the smallest distance along the arrow plus twice the distance
// across it wins, so that a dot straight ahead beats a nearer one far off to the
// side; a tie goes to the lower index. Returns from when no dot lies that way.
int nearestDot(const std::vector<QPointF>& centres, int from, Direction direction);

} // namespace DotNavigation
