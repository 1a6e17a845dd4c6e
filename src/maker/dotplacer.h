// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <vector>

// Chooses the dots of a puzzle on a figure's outline.
//
// The dots are points of the outline, the centres of their labels. They are
// added one at a time where the path through them strays farthest from the
// outline (the Douglas-Peucker idea, on a closed curve), and a point is taken
// only where its label keeps every rule for targets a child can hit: spacing
// from every other label, no overlap, no segment across a label it does not
// join, either way. Once the path follows the outline closely enough, any dots
// still wanted go into the middle of the longest stretches.
//
// Where that falls short (thin legs, ears and tails, whose early long segments
// end up blocked by the labels placed later), a walk round the outline often
// does better: each next dot at the farthest point the path can reach while
// following the outline, where its label keeps the rules. The better of the two
// is kept.
namespace DotPlacer {

struct Request {
    QPolygonF outline;     // closed, clockwise on the screen, in layout pixels
    int dots = 0;          // how many dots; 0: as few as give similarity, within minDots to maxDots
    int minDots = 9;       // lastIndex 8
    int maxDots = 51;      // lastIndex 50
    QSizeF labelBox;       // every label is taken to be this size while placing
    double minSpacing = 0; // between label centres
};

struct Result {
    // The dots in joining order: dot 0 first. The outline's start and end
    // meet between the last dot and dot 0, at the shortest step.
    std::vector<QPointF> centres;
    // Whether every stretch of the outline is followed within the tolerances.
    bool similar = false;
};

Result place(const Request& request);

} // namespace DotPlacer
