// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class PuzzleScreen;

// The next-puzzle button: opens a random other puzzle and closes this one.
class NextPuzzle : public QObject {
    Q_OBJECT
public:
    // One more than the catalogue has rows: a draw of 11 is a click without effect.
    static constexpr int kDrawRange = 12;

    explicit NextPuzzle(PuzzleScreen& owner);

    // The Click handler of the next-puzzle button.
    void nextClicked();

    // A fresh draw from the shared generator, repeated while it names the current
    // puzzle: a catalogue index other than own, or kDrawRange - 1 for no move.
    static int drawTarget(int own);

private:
    PuzzleScreen& screen;
};
