// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QByteArray>

// A puzzle's board as one line of JSON, so that its quality can be checked from
// outside: the window's design size, where the drawing's canvas stands, the
// numbering, the answer words and every dot label (its number, its centre where
// lines meet, its rectangle), all in pixels at scale 1 from the top-left corner
// of the client area, the labels in joining order.
QByteArray puzzleDotsJson(const PuzzleDefinition& puzzle);
