// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PuzzleScreen;
class QWidget;

// Opens the screen of a catalogue row with the whole game wired in, as the
// program does, and waits until it is on the (offscreen) display.
PuzzleScreen* openGameScreen(int catalogueIndex);
// Closes every open screen and lets them go.
void closeAllScreens();
// A left click as the player makes it: press and release over the widget.
void click(QWidget* widget);
// Clicks the dot labels 2 to lastIndex in order.
void playWholeFigure(PuzzleScreen* screen);
