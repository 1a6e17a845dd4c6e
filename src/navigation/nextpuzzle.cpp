// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nextpuzzle.h"

#include "library/puzzlelibrary.h"
#include "platform/randomsource.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

NextPuzzle::NextPuzzle(PuzzleScreen& owner) : QObject(&owner), screen(owner)
{
    setObjectName(QStringLiteral("NextPuzzle"));
    connect(&screen, &PuzzleScreen::nextButtonClicked, this, &NextPuzzle::nextClicked);
}

int NextPuzzle::drawTarget(int own, int puzzleCount)
{
    int k = 0;
    do {
        k = drawBelow(puzzleCount + 1);
    } while (k == own);
    return k;
}

void NextPuzzle::nextClicked()
{
    PuzzleLibrary& library = PuzzleLibrary::shared();
    for (int badFiles = 0;; ++badFiles) {
        // However many bad files a folder holds, one click reads only a few of
        // them; past that it does nothing, like the extra value, and the next
        // click draws among what is left.
        if (badFiles == kMaxBadFilesPerClick)
            return;
        const int count = library.count();
        const int k = drawTarget(library.positionOf(screen.catalogueIndex()), count);
        if (k >= count)
            return; // the extra value: nothing happens, the button stays for another try

        // Open the new screen first, so that the program never runs out of windows,
        // then close this one as the very last thing.
        const LibraryEntry target = library.entry(k);
        if (target.isBuiltIn()) {
            Screens::open(target.catalogueIndex);
            break;
        }
        // A file's screen knows its puzzle by the file's key in the library.
        if (const std::optional<PuzzleDefinition> puzzle = library.load(k)) {
            Screens::open(*puzzle, target.key);
            break;
        }
        // A file that proved bad has left the library: draw again among the rest,
        // so that the click does what a click on a good puzzle does.
    }
    screen.close();
}
