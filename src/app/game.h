// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Wires the answer panel, the peek and the next-puzzle button into every
// puzzle screen that is opened from now on.
void installGame();

// Application-wide set-up that must precede the first window: names and fonts.
void setUpApplication();

// Opens the first puzzle, catalogue row firstIndex. Warm-up that the first frame does not need (getting the
// sound cues ready) is queued behind that window's first paint, so the window
// does not wait for it.
void startGame(int firstIndex = 0);
