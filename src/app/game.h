// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "puzzlefile/puzzlefile.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class PuzzleLibrary;

// The puzzle the game opens first.
struct FirstPuzzle {
    std::optional<PuzzleDefinition> puzzle; // empty: the first built-in puzzle
    int key = 0;                            // its key in the library
    PuzzleFileError fault;                  // why the command line's file cannot be played
    // The library to fill with the puzzle folders' files once the first window is
    // up; none: the game draws among the eleven alone.
    PuzzleLibrary* library = nullptr;
    // The built-in puzzle opened first when there is no puzzle above.
    int catalogueIndex = 0;
    // What fills library once the first window is up; none: the puzzle folders' files.
    std::function<void(PuzzleLibrary&)> fillLibrary;
    // What may change the built-in puzzle above once the labels can be measured,
    // just before the first window is made: given it, gives the one to open.
    std::function<int(int)> beforeOpening;
};

// The helps for the youngest that a classroom turns on; all off by default,
// which is the game as it always was.
struct GameHelps {
    bool guide = false;          // a halo marks the number of the dot to click next
    bool answerPictures = false; // the name is chosen among three pictures, not typed
    bool voice = false;          // numbers and names spoken
};

struct AnswerChoice;
class PuzzleScreen;

// Up to count pictures of other puzzles that the next-puzzle button could land
// on, drawn at random, for the screen's puzzle: none of a word it takes as right,
// no word twice. A puzzle file that proves bad leaves the draw, as it would there.
std::vector<AnswerChoice> drawOtherPictures(const PuzzleScreen& screen, int count);

// Wires the answer panel, the peek and the next-puzzle button, and the helps
// asked for, into every puzzle screen that is opened from now on.
void installGame(const GameHelps& helps = {});

// Application-wide set-up that must precede the first window: names and fonts.
void setUpApplication();

// Installs library as the one the game draws from and reads the command line's
// file, if any, which is the first puzzle. The puzzle folders are listed later,
// by startGame(), so that the first window does not wait for them. The library
// must outlive the game.
FirstPuzzle findPuzzles(PuzzleLibrary& library, const QString& file);

// Tells the player, in a message box in Italian, why file cannot be played.
void showPuzzleFault(const QString& file, const PuzzleFileError& fault);

// Opens the first puzzle: first, or its built-in one. Warm-up that the first frame does not
// need (getting the sound cues ready) is queued behind that window's first paint, so the window
// does not wait for it.
void startGame(const FirstPuzzle& first = {});
