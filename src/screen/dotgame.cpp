// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotgame.h"

#include <algorithm>

void DotGame::reset(int lastIndex)
{
    last = std::clamp(lastIndex, 1, kMaxDotIndex);
    next = 2;
    joined.fill(false);
}

bool DotGame::visited(int labelIndex) const
{
    return labelIndex >= 2 && labelIndex <= kMaxDotIndex && joined[std::size_t(labelIndex)];
}

DotGame::Click DotGame::judgeClick(int labelIndex)
{
    if (labelIndex < 2 || labelIndex > last)
        return Click::Nothing;
    if (labelIndex != next)
        return Click::WrongClick;
    joined[std::size_t(labelIndex)] = true;
    ++next;
    return completionScan() ? Click::Completion : Click::Step;
}

bool DotGame::completionScan() const
{
    // Dot 1 counts as joined; the figure is complete once the count of joined
    // dots reaches lastIndex, which in index order is the step onto the last dot.
    int count = 1;
    for (int i = 2; i <= last; ++i) {
        if (!joined[std::size_t(i)])
            continue;
        ++count;
        if (count >= last)
            return true;
    }
    return false;
}
