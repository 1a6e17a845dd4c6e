// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <functional>

struct DotCounting;
class PuzzleScreen;
struct PuzzleDefinition;

// Opening and closing puzzle screens. A screen is built afresh from its
// catalogue row each time it is opened; closing the last one ends the program.
namespace Screens {

// What the upper rooms attach to every screen they want to play on (the answer
// panel, the peek, the next-puzzle button). Runs once per opening, before the set-up.
using Attachment = std::function<void(PuzzleScreen&)>;
void setAttachment(Attachment attach);

// Full screen instead of maximised for every screen opened from now on: the
// window system's own full-screen state, over the desktop's panels. Off by default.
void setFullScreen(bool fullScreen);

// What the dot labels of every screen opened from now on count in, where its
// puzzle does not fix its own counting. The plain numbers by default.
void setCounting(const DotCounting& counting);

// Creates the window of catalogue row index, sets its board up and shows it
// maximised (or full screen) with the focus on its first control. Returns at once.
PuzzleScreen* open(int catalogueIndex);
// The same for any puzzle, a built-in one or one read from a file; index is what
// the screen's catalogueIndex() gives back.
PuzzleScreen* open(const PuzzleDefinition& definition, int index);

// The screens open now (normally exactly one).
QList<PuzzleScreen*> openScreens();

} // namespace Screens
