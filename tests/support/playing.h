// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class PuzzleScreen;
class QWidget;

// Opens the screen of a catalogue row with the whole game wired in, as the
// program does, and waits until it is on the (offscreen) display. With
// PLIMBORA_TEST_CLASSROOM set, the game is full screen and not to be quit.
PuzzleScreen* openGameScreen(int catalogueIndex);
// The same with the helps for the youngest that a classroom turns on.
struct GameHelps;
PuzzleScreen* openGameScreen(int catalogueIndex, const GameHelps& helps);
// Closes every open screen and lets them go.
void closeAllScreens();
// A left click as the player makes it: press and release over the widget.
void click(QWidget* widget);
// Clicks the dot labels 2 to lastIndex in order.
void playWholeFigure(PuzzleScreen* screen);
// A left click as the window system delivers it while the program is busy: press
// and release over the widget's centre, queued until events are next handled.
void postClick(QWidget* widget);
// For a _data() function: an "index" column and one row per puzzle, by screen name.
void addRowPerPuzzle();

// Counts the paint events of the objects it is installed on as an event filter.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
