// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzlecatalogue.h"

#include <QObject>

class PuzzleScreen;

// The next-puzzle button: opens a random other puzzle and closes this one.
class NextPuzzle : public QObject {
    Q_OBJECT
public:
    // One more than the catalogue has rows: a draw of 11 is a click without effect.
    static constexpr int kDrawRange = PuzzleCatalogue::kRowCount + 1;
    // Bad puzzle files one click may come upon before it gives up (each is read
    // in full, up to the file size limit, before it proves bad).
    static constexpr int kMaxBadFilesPerClick = 3;

    explicit NextPuzzle(PuzzleScreen& owner);

    // The Click handler of the next-puzzle button.
    void nextClicked();

    // A fresh draw from the shared generator among puzzleCount puzzles and one
    // value more, repeated while it names the current puzzle: a position other
    // than own, or puzzleCount for no move. With the eleven alone that is a draw
    // below kDrawRange.
    static int drawTarget(int own, int puzzleCount = PuzzleCatalogue::kRowCount);

private:
    PuzzleScreen& screen;
};
