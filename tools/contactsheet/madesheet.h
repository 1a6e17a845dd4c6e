// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One strip for a puzzle made from a drawing: the drawing, the puzzle's board as
// the game shows it before a dot is joined, and the board once every dot is
// joined, side by side. Needs a QApplication; returns the exit status.
int writeMadeSheet(const QString& drawing, const QString& puzzle, const QString& out);
