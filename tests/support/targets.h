// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// The rules for dots a child can hit, judged with the tests' own geometry on a
// board's dot labels, given in index order as their rectangles and the centres
// the lines meet at, in pixels: centres at least 24 px apart, no two labels
// overlapping, and no segment between consecutive dots across any label but
// its two ends'. Returns the first rule broken, in words, or an empty string.
QString targetFault(const std::vector<QPointF>& centres, const std::vector<QRectF>& boxes);
